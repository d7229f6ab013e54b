program undefforproc(output);
{ 6.8.3.9: the control variable of a for statement is undefined after it,
  here a local of a procedure. }
procedure sum;
var k, s: integer;
begin
  s := 0;
  for k := 1 to 4 do s := s + k;
  writeln(s:1);
  writeln('before');
  s := s + k;
  writeln('not detected')
end;
begin
  sum
end.
