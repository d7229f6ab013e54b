program undefstring(output);
{ 6.7.1: a string variable compared while one character is undefined. }
var s: packed array [1..4] of char;
begin
  s[1] := 'a'; s[2] := 'b'; s[4] := 'd';
  writeln('before');
  if s = 'abcd' then writeln('equal');
  writeln('not detected')
end.
