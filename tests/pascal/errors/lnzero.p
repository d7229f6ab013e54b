program lnzero(output);
{ 6.6.6.2: ln of zero. }
var x: real;
begin
  x := 0.0;
  writeln('before');
  x := ln(x);
  writeln('not detected')
end.
