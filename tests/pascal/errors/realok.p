program realok(output);
{ Large reals within range, a product that goes to zero, and exp of one. }
var x, y: real;
  i: integer;
begin
  x := 1.0e150;
  x := x * 1.0e150;
  y := 1.0;
  for i := 1 to 400 do y := y / 10.0;
  writeln(x:8, ' ', y:3:1, ' ', exp(1.0):4:2)
end.
