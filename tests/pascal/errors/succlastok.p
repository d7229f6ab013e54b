program succlastok(output);
{ The same loop stopping at the last value. }
type suit = (clubs, diamonds, hearts, spades);
var s: suit;
  n: integer;
begin
  s := clubs;
  n := 0;
  while s <> spades do begin
    s := succ(s);
    n := n + 1
  end;
  writeln(n:1)
end.
