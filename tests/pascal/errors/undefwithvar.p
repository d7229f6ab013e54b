program undefwithvar(output);
{ 6.7.1: a field read, through a with statement, of a record that is a
  variable parameter. }
type rec = record a, b: integer end;
var r: rec;
procedure sum(var x: rec);
begin
  with x do
    a := a + b
end;
begin
  r.a := 1;
  writeln('before');
  sum(r);
  writeln('not detected')
end.
