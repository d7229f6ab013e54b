program modneg(output);
{ 6.7.2.2: mod by a negative divisor. }
var i, j: integer;
begin
  i := 7; j := -2;
  writeln('before');
  writeln(i mod j:1);
  writeln('not detected')
end.
