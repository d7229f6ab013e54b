program undefstrok(output);
{ A string with an undefined character copied whole, and written only as
  far as its defined characters go. }
var s, t: packed array [1..3] of char;
begin
  s[1] := 'a'; s[2] := 'b';
  t := s;
  t[3] := 'c';
  writeln(t, '|', s:2)
end.
