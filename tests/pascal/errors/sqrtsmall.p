program sqrtsmall(output);
{ 6.6.6.2: sqrt of a very small negative number. }
var x: real;
begin
  x := -1.0e-300;
  writeln('before');
  x := sqrt(x);
  writeln('not detected')
end.
