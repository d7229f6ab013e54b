program undeflocalok(output);
{ The same shape with the variable assigned first. }
procedure count;
var n, total: integer;
begin
  total := 0;
  n := 3;
  total := total + n;
  writeln(total:1)
end;
begin
  count
end.
