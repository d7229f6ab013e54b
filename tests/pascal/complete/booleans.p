program booleans(output);
{ A boolean of an array, tested by an if statement before it was set. }
var seen: array [1..3] of boolean;
  k: integer;
begin
  seen[1] := true; seen[3] := false;
  writeln('before');
  for k := 1 to 3 do
    if seen[k] then writeln(k)
end.
