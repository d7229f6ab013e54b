program setundefelem(output);
{ 6.7.1: an undefined set given to a value parameter through a record of
  an array. }
type chars = set of char;
  entry = record name: char; seen: chars end;
var t: array [1..2] of entry;
procedure show(s: chars);
begin
  if 'a' in s then writeln('a')
end;
begin
  t[1].seen := [];
  t[2].name := 'b';
  writeln('before');
  show(t[2].seen);
  writeln('not detected')
end.
