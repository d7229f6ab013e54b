program undefsetcompare(output);
{ 6.7.1: an undefined set compared with another. }
var a, b: set of 1..8;
begin
  a := [1, 2];
  writeln('before');
  if a <= b then writeln('subset');
  writeln('not detected')
end.
