program stringsok(output);
{ Strings whose characters are all assigned, one by one or as a whole,
  compared and written; one with an undefined character assigned as a
  whole and completed before it is used. }
var s, t, u: packed array [1..4] of char; i: integer;
begin
  s := 'abcd';
  for i := 1 to 4 do t[i] := chr(ord('a') + i - 1);
  if s = t then writeln('equal') else writeln('unequal');
  writeln(s, ' ', t:6);
  u[1] := 'x';
  t := u;
  t[2] := 'y'; t[3] := 'z'; t[4] := '!';
  writeln(t, t < s)
end.
