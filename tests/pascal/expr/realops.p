program realops(output);
{ Real arithmetic; integers converted where a real is needed; / on two
  integers gives a real. }
var x, y: real; i: integer;
begin
  x := 1.5; y := 0.25; i := 3;
  writeln(x + y:6:3, x - y:6:3, x * y:6:3, x / y:6:3);
  writeln(x + i:6:3, i * y:6:3, i / 4:6:3, 7 / 2:6:3);
  x := i; writeln(x:6:3);
  x := -x; writeln(x:6:3, abs(x):6:3);
  writeln(x < y:6, ' ', i > y:6, ' ', i = 3.0:6, ' ', 0.5 = 1 / 2:6);
  y := 1e-3; writeln(y * 1000:6:3, ' ', 1e3 * 1e3:1:1)
end.
