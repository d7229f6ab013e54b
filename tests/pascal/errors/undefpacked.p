program undefpacked(output);
{ 6.7.1: an undefined component of a packed array of booleans. }
var flags: packed array [0..15] of boolean;
  i, n: integer;
begin
  for i := 0 to 15 do
    if odd(i) then flags[i] := true;
  n := 0;
  writeln('before');
  for i := 0 to 15 do
    if flags[i] then n := n + 1;
  writeln('not detected')
end.
