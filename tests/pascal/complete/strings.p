program strings(output);
{ A string compared while one of its characters is undefined. }
var s, t: packed array [1..4] of char;
begin
  s := 'abcd';
  t[1] := 'a'; t[2] := 'b'; t[4] := 'd';
  writeln(t[1], t[2], t[4]);
  writeln('before');
  if s = t then writeln('equal') else writeln('unequal');
  writeln('not detected')
end.
