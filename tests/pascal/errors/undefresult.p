program undefresult(output);
{ 6.6.2: the result of a function is assigned on one path only. }
function sign(x: integer): integer;
begin
  if x > 0 then sign := 1
  else if x < 0 then sign := -1
end;
begin
  writeln(sign(4):1, ' ', sign(-2):1);
  writeln('before');
  writeln(sign(0):1);
  writeln('not detected')
end.
