program forfuncafter(output);
{ 6.8.3.9: a function returns the control variable of its for statement
  after the loop. }
function lastindex(n: integer): integer;
var i: integer;
begin
  for i := 1 to n do ;
  lastindex := i
end;
begin
  writeln('before');
  writeln(lastindex(3):1)
end.
