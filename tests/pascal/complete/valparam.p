program valparam(output);
{ An undefined variable given as a value parameter. }
var a: integer;
procedure show(x: integer);
begin
  writeln(x)
end;
begin
  writeln('before');
  show(a);
  writeln('not detected')
end.
