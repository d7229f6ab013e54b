program setbuildok(output);
{ A set built member by member in a loop, from the empty set. }
var s: set of 0..63;
  i, n: integer;
begin
  s := [];
  for i := 0 to 9 do
    if odd(i) then s := s + [i];
  n := 0;
  for i := 0 to 63 do
    if i in s then n := n + 1;
  writeln(n:1)
end.
