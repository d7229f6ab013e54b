program truncfunc(output);
{ 6.6.6.3: trunc of a product beyond the integer range, as a value
  parameter. }
var x: real;
procedure show(n: integer);
begin
  writeln(n:1)
end;
begin
  x := 1.0e10;
  writeln('before');
  show(trunc(x * x));
  writeln('not detected')
end.
