program forempty(output);
{ The control variable is undefined after a for statement whose statement
  is never executed, whatever it was before. }
var i, n: integer;
begin
  i := 7;
  n := 0;
  writeln('before');
  for i := 1 to n do writeln('not run');
  writeln(i)
end.
