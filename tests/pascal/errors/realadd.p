program realadd(output);
{ 6.7.2.2: a real sum beyond the largest real. }
var x: real;
begin
  x := 1.0e308;
  writeln('before');
  x := x + x;
  writeln('not detected')
end.
