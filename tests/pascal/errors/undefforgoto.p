program undefforgoto(output);
{ A for statement left by a goto keeps the control variable's value
  (6.8.3.9 makes it undefined only after the statement completes). }
label 9;
var i: integer;
begin
  for i := 1 to 10 do
    if i = 3 then goto 9;
9:
  writeln(i:1)
end.
