program undefset(output);
{ 6.7.1: an undefined set in a membership test. }
var s: set of 0..31;
begin
  writeln('before');
  if 3 in s then writeln('three');
  writeln('not detected')
end.
