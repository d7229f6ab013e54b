program divzerook(output);
{ The same function guarding its divisor. }
function average(total, count: integer): integer;
begin
  if count = 0 then average := 0
  else average := total div count
end;
begin
  writeln(average(10, 2):1, ' ', average(10, 0):1)
end.
