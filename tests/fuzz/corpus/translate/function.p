program t;
var z: integer;
function one: integer;
begin
  one := 1
end;
begin
  z := 0;
  writeln(one div z)
end.
