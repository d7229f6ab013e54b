program forvar(output);
{ A subrange variable as the control variable, over its whole range. }
type r = 3..6; e = (a, b, c, d); sub = b..d;
var i: r; j: sub; n: integer;
begin
  n := 0;
  for i := 3 to 6 do n := n * 10 + i;
  writeln(n:1);
  for i := 6 downto 3 do write(i:1);
  writeln;
  for j := b to d do write(ord(j):1);
  writeln
end.
