program intops(output);
{ Integer operators: div truncates toward zero, mod of a positive divisor. }
var a, b: integer;
begin
  a := 17; b := 5;
  writeln(a + b:1, ' ', a - b:1, ' ', a * b:1, ' ', a div b:1, ' ', a mod b:1);
  a := -17;
  writeln(a div b:1, ' ', a div (-5):1, ' ', 17 div (-5):1, ' ', 0 div b:1);
  writeln(17 mod 5:1, ' ', 15 mod 5:1, ' ', 4 mod 5:1, ' ', 0 mod 5:1);
  writeln(-7 div 2:1, ' ', 7 div 2:1, ' ', -(7 div 2):1, ' ', -7 mod 3:1);
  a := 1000; b := 999;
  writeln(a * b - a * (b - 1):1, ' ', (a + b) * (a - b):1)
end.
