program booleansok(output);
{ The same, with every element set. }
var seen: array [1..3] of boolean;
  k: integer;
begin
  for k := 1 to 3 do seen[k] := false;
  seen[1] := true;
  for k := 1 to 3 do
    if seen[k] then writeln(k)
end.
