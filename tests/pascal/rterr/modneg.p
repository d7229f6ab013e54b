program modneg(output);
{ mod by a negative divisor. }
var i, j: integer;
begin
  i := 7; j := -2;
  writeln('before');
  i := i mod j
end.
