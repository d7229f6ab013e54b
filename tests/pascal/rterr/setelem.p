program setelem(output);
{ A set constructor with a member below zero. }
var s: set of 0..15; i: integer;
begin
  i := 0; s := [i];
  writeln('before');
  i := -1;
  s := [i]
end.
