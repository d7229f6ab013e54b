program realedges(output);
{ Reals at the edges of both written forms: a rounding that carries into
  the exponent or a new digit, minus zero written with a blank (it is not
  below zero), the largest and the least reals, denormals, a negative
  value that rounds to zero keeping its sign, halves away from zero, many
  decimals showing the binary value, and integers in wide fields. }
var x: real; i: integer;
begin
  writeln(9.996:10, '|', 9.994:10, '|', -9.996:10, '|');
  writeln(0.0:10, '|', -0.0:10, '|', -0.0:4:1, '|', 1.0:1, '|', -1.0:9, '|');
  writeln(1.7976931348623157e308:12, '|', 1e-308:12, '|', 4.9e-324:12, '|', 2.2250738585072014e-308:15, '|');
  writeln(9.5:1:1, '|', 0.05:4:1, '|', 0.15:4:1, '|', 0.25:4:1, '|', -0.25:5:1, '|', 2.5:1:1, '|');
  writeln(0.5:3:1, '|', 123.456:1:2, '|', -123.456:3:1, '|', 1e15:1:1, '|', 1e20:1:1, '|');
  writeln(99.95:1:1, '|', 99.96:1:1, '|', -0.04:1:1, '|', -0.06:1:1, '|', 999.95:1:1, '|');
  writeln(1.5:1:10, '|', 1/3:1:20, '|', 0.1:1:25, '|');
  writeln(123456789.0:1, '|', 0.000123:14, '|', -1e-5:20, '|');
  writeln(maxint:25, '|', -maxint:1, '|', -maxint - 1:21, '|', 0:3, '|', -5:3, '|');
  x := 1; for i := 1 to 22 do x := x * 10; writeln(x:1:1, '|', x:30:2, '|', -x:1, '|')
end.
