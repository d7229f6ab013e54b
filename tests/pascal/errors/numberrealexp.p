program numberrealexp(input, output);
{ 6.9.1: a scale factor needs its digits. }
var x: real;
begin
  writeln('before');
  read(x);
  writeln('not detected')
end.
