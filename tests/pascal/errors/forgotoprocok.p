program forgotoprocok(output);
{ A for statement left by a goto from a procedure its body calls: the
  control variable keeps its value (6.8.3.9). }
label 9;
var i: integer;
procedure stop(k: integer);
begin
  if k = 3 then goto 9
end;
begin
  for i := 1 to 10 do stop(i);
  i := 0;
9:
  writeln(i:1)
end.
