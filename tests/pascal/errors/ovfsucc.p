program ovfsucc(output);
{ 6.7.2.2: ord and succ in a count that passes maxint. }
var n: integer;
begin
  n := maxint - 1;
  writeln('before');
  n := succ(succ(n));
  writeln('not detected')
end.
