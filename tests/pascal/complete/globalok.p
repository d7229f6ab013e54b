program globalok(output);
{ The same, with the variable assigned first. }
var i, j: integer;
begin
  j := 1;
  i := 2;
  i := j + i;
  writeln(i)
end.
