program undeffuncarg(output);
{ 6.7.1: an undefined real given to sqrt. }
var x, y: real;
begin
  writeln('before');
  y := sqrt(x);
  writeln('not detected')
end.
