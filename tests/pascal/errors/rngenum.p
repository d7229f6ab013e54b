program rngenum(output);
{ 6.8.2.2: a subrange of an enumerated type assigned a value outside it. }
type colour = (red, orange, yellow, green, blue);
  warm = red..yellow;
var w: warm;
  c: colour;
begin
  c := green;
  writeln('before');
  w := c;
  writeln('not detected')
end.
