program unexecuted(output);
{ Operations on constants that have no value, in statements that are never
  executed: no error, since an error occurs only when executed. }
type colour = (red, green, blue);
var i: integer; r: real; c: char; k: colour; b: boolean;
begin
  i := 0; b := i > 0;
  if b then i := 1 div 0;
  if b then i := 7 mod 0;
  if b then i := maxint + 1;
  if b then i := -(-maxint - 1);
  if b then i := succ(maxint);
  if b then r := 1.0 / 0;
  if b then r := sqrt(-4);
  if b then r := ln(0);
  if b then c := chr(256);
  if b then k := succ(blue);
  if b then k := pred(red);
  i := 7 div 2; r := sqrt(4); c := chr(65); k := succ(red);
  writeln(i:1, ' ', r:3:1, ' ', c, ' ', ord(k):1)
end.
