program numberreal(input, output);
{ 6.9.1: a real with a point must have a digit after it. }
var x: real;
begin
  writeln('before');
  read(x);
  writeln('not detected')
end.
