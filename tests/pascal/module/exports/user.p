program user(output);
import shapes;
{ Uses a module's constants, types, variables and routines. }
var a, b: point; c: colour;
begin
  made := 0;
  make(a, 1, 2); make(b, 4, 6);
  writeln(dist(a, b):1, unit, ' ', sides:1, ' ', made:1);
  c := succ(red); writeln(ord(c):1, ' ', ord(blue):1);
  made := 10; make(a, 0, 0); writeln(made:1)
end.
