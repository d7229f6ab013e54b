program rngvarparam(output);
{ 6.8.2.2: a variable parameter of a subrange type assigned outside it. }
type digit = 0..9;
var d: digit;
procedure inc(var x: digit);
begin
  x := x + 1
end;
begin
  d := 8;
  inc(d);
  writeln('before');
  inc(d);
  writeln('not detected')
end.
