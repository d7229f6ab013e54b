program realexp(output);
{ 6.6.6.2: exp of a real whose result is beyond the largest real. }
var x: real;
begin
  x := 1000.0;
  writeln('before');
  x := exp(x);
  writeln('not detected')
end.
