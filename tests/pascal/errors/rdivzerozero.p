program rdivzerozero(output);
{ 6.7.2.2: zero divided by the real zero. }
var x, y: real;
begin
  x := 0.0; y := 0.0;
  writeln('before');
  x := x / y;
  writeln('not detected')
end.
