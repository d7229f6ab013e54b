program undefreal(output);
{ 6.7.1: an undefined real in an arithmetic expression. }
var x, y: real;
begin
  y := 2.5;
  writeln('before');
  y := y * x;
  writeln('not detected')
end.
