program roundhalf(output);
{ 6.6.6.3: round of a negative real beyond the integer range. }
var x: real;
begin
  x := -1.0e19;
  writeln('before');
  writeln(round(x):1);
  writeln('not detected')
end.
