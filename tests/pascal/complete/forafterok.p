program forafterok(output);
{ The same, with the variable assigned again after the loop; a for
  statement left by a goto leaves it as it was. }
label 1;
var i, sum: integer;
begin
  sum := 0;
  for i := 1 to 3 do sum := sum + i;
  i := sum;
  writeln(i);
  for i := 1 to 10 do
    if i * i > 20 then goto 1;
1:
  writeln(i)
end.
