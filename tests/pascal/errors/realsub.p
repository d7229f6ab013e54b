program realsub(output);
{ 6.7.2.2: a real difference below the most negative real. }
var x, y: real;
begin
  x := -1.0e308;
  y := 1.0e308;
  writeln('before');
  x := x - y;
  writeln('not detected')
end.
