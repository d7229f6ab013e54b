program ops(output);
{ Set constructors, union, intersection, difference, membership, and the
  comparisons = <> <= >=. }
type small = 0..15; s = set of small;
var a, b, c, e: s;
procedure show(x: s);
var k: small;
begin
  write('[');
  for k := 0 to 15 do if k in x then write(' ', k:1);
  writeln(' ]')
end;
begin
  a := [1, 3, 5..8]; b := [2..6]; e := [];
  show(a); show(b); show(e);
  show(a + b); show(a * b); show(a - b); show(b - a);
  c := [0..15] - a; show(c);
  writeln(3 in a:5, ' ', 4 in a:5, ' ', 0 in e:5);
  writeln(a = b:5, ' ', a <> b:5, ' ', [3, 5] <= a:5, ' ', a >= [8, 1]:5, ' ', a <= b:5, ' ', e <= a:5);
  writeln(a = [8, 7, 6, 5, 3, 1]:5, ' ', [1..3] = [1, 2, 3]:5, ' ', [5..4] = []:5)
end.
