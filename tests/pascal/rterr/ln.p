program ln1(output);
{ ln of zero. }
var x: real;
begin
  x := 0;
  writeln('before');
  x := ln(x)
end.
