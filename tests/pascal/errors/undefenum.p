program undefenum(output);
{ 6.7.1: an undefined enumerated value given to succ. }
type colour = (red, green, blue);
var c, d: colour;
begin
  writeln('before');
  d := succ(c);
  writeln('not detected')
end.
