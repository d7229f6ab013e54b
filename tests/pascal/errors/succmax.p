program succmax(output);
{ 6.6.6.4: succ of maxint. }
var n: integer;
begin
  n := maxint;
  writeln('before');
  n := succ(n);
  writeln('not detected')
end.
