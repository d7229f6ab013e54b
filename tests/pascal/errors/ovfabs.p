program ovfabs(output);
{ 6.7.2.2: the negation of -maxint - 1, reached by a subtraction, is beyond
  maxint. }
var n: integer;
begin
  n := -maxint;
  n := n - 1;
  writeln('before');
  n := -n;
  writeln('not detected')
end.
