program realquot(output);
{ 6.7.2.2: a real quotient beyond the largest real, written at once. }
var x, y: real;
begin
  x := 1.0e300;
  y := 1.0e-300;
  writeln('before');
  writeln(x / y);
  writeln('not detected')
end.
