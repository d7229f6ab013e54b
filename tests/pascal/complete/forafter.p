program forafter(output);
{ The control variable of a for statement is undefined after it. }
var i, sum: integer;
begin
  sum := 0;
  for i := 1 to 3 do sum := sum + i;
  writeln(sum);
  writeln('before');
  writeln(i)
end.
