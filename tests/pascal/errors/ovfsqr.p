program ovfsqr(output);
{ 6.6.6.2: sqr of an integer whose square is beyond maxint. }
var n: integer;
begin
  n := maxint div 2;
  writeln('before');
  n := sqr(n);
  writeln('not detected')
end.
