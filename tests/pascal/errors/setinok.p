program setinok(output);
{ A value outside the base type of a set given to in is no error: it is
  not a member. }
var s: set of 1..10;
  n: integer;
begin
  s := [1, 5];
  n := 100;
  writeln(n in s, ' ', -1 in s, ' ', 5 in s)
end.
