program setparam(output);
{ 6.6.3.2: a set value parameter given a set with a member outside its
  base type. }
type small = set of 'a'..'f';
var c: char;
procedure show(s: small);
begin
  if 'a' in s then writeln('a')
end;
begin
  c := 'g';
  writeln('before');
  show(['a', c]);
  writeln('not detected')
end.
