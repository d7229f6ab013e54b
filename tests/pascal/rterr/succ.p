program succ1(output);
{ succ of the last value of an enumeration. }
type colour = (red, green, blue);
var c: colour;
begin
  c := green; c := succ(c);
  writeln('before');
  c := succ(c)
end.
