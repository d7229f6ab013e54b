program transc(output);
{ sin, cos, exp, ln, sqrt, arctan at known points. }
var x: real;
begin
  writeln(sin(0):8:5, cos(0):8:5, exp(0):8:5, ln(1):8:5, sqrt(0):8:5, arctan(0):8:5);
  x := arctan(1) * 4; writeln(x:12:9);
  writeln(sin(x / 2):8:5, cos(x):8:5, sin(x / 6):8:5);
  writeln(exp(1):12:9, ln(exp(2.5)):8:5, sqrt(2):12:9, sqrt(16):8:5);
  writeln(exp(-1):10:7, ln(10):10:7, arctan(-1) * 4:10:7);
  writeln(sqrt(1e-4):8:5, exp(ln(7)):8:5, sin(1) * sin(1) + cos(1) * cos(1):8:5)
end.
