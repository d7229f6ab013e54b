program undefpackedok(output);
{ The same packed array with every component assigned. }
var flags: packed array [0..15] of boolean;
  i, n: integer;
begin
  for i := 0 to 15 do
    flags[i] := odd(i);
  n := 0;
  for i := 0 to 15 do
    if flags[i] then n := n + 1;
  writeln(n:1)
end.
