program precedence(output);
{ Four levels: not; * / div mod and; + - or; relations. Left to right
  within a level; a sign belongs to the first term of a simple expression;
  relations do not chain: (a < b) = true needs its parentheses. }
var a, b, c: integer; p, q: boolean;
begin
  a := 2; b := 3; c := 4;
  writeln(a + b * c:1, ' ', (a + b) * c:1, ' ', a * b + c:1, ' ', a - b - c:1, ' ', a - (b - c):1);
  writeln(c div a * b:1, ' ', c div (a * b):1, ' ', -a * b:1, ' ', -a + b:1, ' ', - (a + b):1);
  writeln(100 div 10 div 3:1, ' ', 100 mod 7 mod 3:1, ' ', 2 * 3 mod 4:1);
  p := true; q := false;
  writeln(not p or q:6, ' ', not (p or q):6, ' ', p or q and q:6, ' ', (p or q) and q:6);
  writeln((a < b) = true:6, ' ', (a < b) = (b < c):6, ' ', not q = p:6);
  writeln(a + 1 = b:6, ' ', a * 2 > b + 1:6)
end.
