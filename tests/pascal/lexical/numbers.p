program numbers(output);
{ Unsigned integer and real literals, leading zeros, exponents. }
const big = 2147483647; zero = 0; lead = 007;
var r: real;
begin
  writeln(big:1, ' ', zero:1, ' ', lead:1, ' ', 0010:1);
  r := 1.5; writeln(r:6:2);
  r := 1e3; writeln(r:8:1);
  r := 1E3; writeln(r:8:1);
  r := 25e-1; writeln(r:6:2);
  r := 2.5E+2; writeln(r:8:2);
  r := 0.125; writeln(r:6:3);
  r := 00.5e01; writeln(r:6:2);
  r := 3.0; writeln(r:6:2)
end.
