program setctor(output);
{ 6.8.2.2: a set constructor with a range beyond the base type of the
  variable, in a loop. }
var s: set of 1..50;
  i: integer;
begin
  writeln('before');
  for i := 40 to 60 do
    s := [1..i];
  writeln('not detected')
end.
