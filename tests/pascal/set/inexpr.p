program inexpr(output);
{ in with computed values, and in as an operand of boolean operators. }
var i, n: integer; b: boolean;
begin
  n := 0;
  for i := 0 to 30 do if (i mod 7) in [1, 3, 5] then n := n + 1;
  writeln(n:1);
  b := (3 in [1..5]) and not (6 in [1..5]);
  writeln(b:5);
  writeln([] = [1] - [1]:5, ' ', [1, 2] * [3] = []:5);
  for i := 1 to 6 do write(ord(i in [2, 4..5]):1);
  writeln
end.
