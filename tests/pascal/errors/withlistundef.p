program withlistundef(output);
{ 6.7.1: a with statement naming two records; a field of the second, never
  assigned, read. }
var a: record x: integer end;
  b: record y: integer end;
begin
  a.x := 1;
  writeln('before');
  with a, b do x := x + y;
  writeln('not detected')
end.
