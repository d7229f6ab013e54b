program modnegok(output);
{ mod of a negative dividend by a positive divisor is not negative; div
  truncates toward zero. }
var i, j: integer;
begin
  i := -7; j := 2;
  writeln(i mod j:1, ' ', 7 div (-4):1, ' ', 7 mod 3:1)
end.
