program undefresultok(output);
{ The same function with a result on every path. }
function sign(x: integer): integer;
begin
  if x > 0 then sign := 1
  else if x < 0 then sign := -1
  else sign := 0
end;
begin
  writeln(sign(4):1, ' ', sign(-2):1, ' ', sign(0):1)
end.
