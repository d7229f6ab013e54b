program sets(output);
{ A set variable added to before it has a value. }
var s: set of 0..9;
begin
  writeln('before');
  s := s + [1];
  if 1 in s then writeln('not detected')
end.
