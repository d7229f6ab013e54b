program undefwithvarok(output);
{ The same routine with both fields assigned. }
type rec = record a, b: integer end;
var r: rec;
procedure sum(var x: rec);
begin
  with x do
    a := a + b
end;
begin
  r.a := 1;
  r.b := 2;
  sum(r);
  writeln(r.a:1)
end.
