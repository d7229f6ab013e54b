program ovfexpr(output);
{ 6.7.2.2: an intermediate product beyond maxint, though the quotient
  would be within it. }
var n: integer;
begin
  n := maxint div 2 + 1;
  writeln('before');
  n := (n * 2) div 4;
  writeln('not detected')
end.
