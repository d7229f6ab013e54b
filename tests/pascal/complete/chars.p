program chars(output);
{ A character of a packed array that was never assigned. }
var name: packed array [1..5] of char;
  i: integer;
begin
  name[1] := 'a'; name[2] := 'b'; name[3] := 'c'; name[5] := 'e';
  writeln('before');
  for i := 1 to 5 do write(name[i]);
  writeln
end.
