program negmod(output);
{ i mod j lies in 0..j-1 also for a negative i. A sign before the literal
  applies to the whole term: -7 mod 3 is -(7 mod 3). The same of constants,
  whose value the translator works out itself. }
const m = -6;
var i: integer;
begin
  i := -7; writeln(i mod 3:1, ' ', i mod 7:1, ' ', i mod 1:1, ' ', i mod 10:1);
  i := -1; writeln(i mod 5:1);
  i := -15; writeln(i mod 5:1, ' ', i mod 4:1);
  writeln(-7 mod 3:1);
  writeln((-7) mod 3:1, ' ', m mod 3:1, ' ', m mod 4:1, ' ', (-15) mod 5:1)
end.
