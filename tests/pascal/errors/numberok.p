program numberok(input, output);
{ Integers and reals of every form, with signs, blanks and line ends before
  them; an integer read as a real. }
var a, b: integer;
  x, y, z: real;
begin
  read(a, b, x, y, z);
  writeln(a + b:1, ' ', x:5:2, ' ', y:4:2, ' ', z:3:1)
end.
