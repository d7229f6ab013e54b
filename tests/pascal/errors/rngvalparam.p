program rngvalparam(output);
{ 6.6.3.2: a value parameter of a subrange type given a value outside it. }
type percent = 0..100;
var n: integer;
procedure show(p: percent);
begin
  writeln(p:1)
end;
begin
  n := 101;
  writeln('before');
  show(n);
  writeln('not detected')
end.
