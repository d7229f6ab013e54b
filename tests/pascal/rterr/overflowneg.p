program overflowneg(output);
{ The one quotient that overflows: -maxint - 1 div -1. }
var i, j: integer;
begin
  i := -maxint - 1; j := -1;
  writeln('before');
  i := i div j
end.
