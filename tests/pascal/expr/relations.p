program relations(output);
{ Relations on chars (by ord), enumerations, strings of equal length and
  pointers. }
type colour = (red, green, blue);
var c, d: char; x: colour; s, t: packed array[1..3] of char; p, q: ^integer;
begin
  c := 'a'; d := 'b';
  writeln(c < d:6, c = d:6, 'Z' < 'a':6, '0' < '9':6, ' ' < '!':6);
  x := green;
  writeln(x > red:6, x < blue:6, x = green:6, red >= blue:6);
  s := 'abc'; t := 'abd';
  writeln(s < t:6, s <= t:6, s = t:6, s <> t:6, s > t:6, s >= 'abc':6);
  new(p); q := p;
  writeln(p = q:6, p <> q:6, p <> nil:6)
end.
