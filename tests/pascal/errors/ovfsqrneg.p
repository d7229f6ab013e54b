program ovfsqrneg(output);
{ 6.6.6.2: sqr of a negative integer whose square is beyond maxint. }
var n: integer;
begin
  n := -maxint;
  writeln('before');
  n := sqr(n);
  writeln('not detected')
end.
