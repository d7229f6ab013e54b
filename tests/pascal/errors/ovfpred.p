program ovfpred(output);
{ 6.6.6.4: pred in a loop down past the smallest integer. }
var n, k: integer;
begin
  n := -maxint;
  writeln('before');
  for k := 1 to 3 do
    n := pred(n);
  writeln('not detected')
end.
