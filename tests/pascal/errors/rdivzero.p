program rdivzero(output);
{ 6.7.2.2: real division by zero, of integers. }
var i, j: integer;
  x: real;
begin
  i := 1; j := 0;
  writeln('before');
  x := i / j;
  writeln('not detected')
end.
