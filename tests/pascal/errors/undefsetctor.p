program undefsetctor(output);
{ 6.7.1: an undefined member in a set constructor. }
var s: set of 1..9;
  k: 1..9;
begin
  writeln('before');
  s := [1, k];
  writeln('not detected')
end.
