program sqrtloop(output);
{ 6.6.6.2: sqrt in a loop whose argument goes below zero. }
var x, s: real;
begin
  x := 2.0;
  s := 0;
  writeln('before');
  while x > -2.0 do begin
    s := s + sqrt(x);
    x := x - 1.0
  end;
  writeln('not detected')
end.
