program realsqr(output);
{ 6.6.6.2: sqr of a real whose square is beyond the largest real. }
var x: real;
begin
  x := 1.0e200;
  writeln('before');
  x := sqr(x);
  writeln('not detected')
end.
