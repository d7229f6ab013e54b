program divzero(output);
{ 6.7.2.2: div by zero, in a function. }
function average(total, count: integer): integer;
begin
  average := total div count
end;
begin
  writeln(average(10, 2):1);
  writeln('before');
  writeln(average(10, 0):1);
  writeln('not detected')
end.
