program strinputok(input, output);
{ A string read character by character from the input, then compared. }
var s: packed array [1..3] of char;
  i: integer;
begin
  for i := 1 to 3 do read(s[i]);
  if s = 'abc' then writeln(s)
end.
