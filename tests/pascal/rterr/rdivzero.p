program rdivzero(output);
{ Real division by zero. }
var x, y: real;
begin
  x := 1; y := 0;
  writeln('before');
  x := x / y
end.
