program setrangeundef(output);
{ 6.7.1: an undefined bound of a range in a set constructor. }
var s: set of 1..20;
  lo, hi: 1..20;
begin
  hi := 10;
  writeln('before');
  s := [lo..hi];
  writeln('not detected')
end.
