program strpackok(output);
{ A string made by pack from an array of char, compared and written. }
var a: array [1..4] of char;
  s: packed array [1..4] of char;
begin
  a[1] := 'p'; a[2] := 'a'; a[3] := 'c'; a[4] := 'k';
  pack(a, 1, s);
  if s = 'pack' then write(s, ' ');
  writeln(s)
end.
