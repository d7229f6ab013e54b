program charsok(output);
{ The same, with every character assigned. }
var name: packed array [1..5] of char;
  i: integer;
begin
  name[1] := 'a'; name[2] := 'b'; name[3] := 'c'; name[5] := 'e';
  name[4] := 'd';
  for i := 1 to 5 do write(name[i]);
  writeln
end.
