program undefstringok(output);
{ The same string, whole. }
var s: packed array [1..4] of char;
begin
  s[1] := 'a'; s[2] := 'b'; s[3] := 'c'; s[4] := 'd';
  if s = 'abcd' then writeln('equal')
end.
