program prog;
import here, besides, deep, numbers;
var c: char;
begin
  h('x', c);
  b;
  writeln(d(1.5), flag, gcd(4, 6))
end.
