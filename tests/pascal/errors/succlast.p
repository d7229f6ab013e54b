program succlast(output);
{ 6.6.6.4: succ of the last value of an enumerated type, in a loop. }
type suit = (clubs, diamonds, hearts, spades);
var s: suit;
  n: integer;
begin
  s := clubs;
  n := 0;
  writeln('before');
  repeat
    s := succ(s);
    n := n + 1
  until n = 4;
  writeln('not detected')
end.
