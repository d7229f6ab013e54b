program realexp(output);
{ exp and sqr of reals beyond the largest real, and a quotient: errors. }
var x, y: real;
begin
  x := 800.0;
  y := exp(x / 2);
  writeln('exp(400) made');
  y := sqr(y);
  writeln('not stopped')
end.
