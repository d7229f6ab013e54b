program undefstrwrite(output);
{ 6.7.1: a string written whole while one of its characters is undefined. }
var s: packed array [1..3] of char;
begin
  s[1] := 'a'; s[3] := 'c';
  writeln('before');
  writeln(s);
  writeln('not detected')
end.
