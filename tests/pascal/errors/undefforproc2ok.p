program undefforproc2ok(output);
{ After the loop the control variable is assigned again before its use. }
procedure sum;
var k, s: integer;
begin
  s := 0;
  for k := 1 to 4 do s := s + k;
  k := 5;
  writeln(s:1, ' ', k:1)
end;
begin
  sum
end.
