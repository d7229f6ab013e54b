program modrec(output);
{ 6.7.2.2: mod by a field of a record of an array that is zero, through a
  with statement. }
var t: array [1..2] of record n, d: integer end;
  i, s: integer;
begin
  t[1].n := 5; t[1].d := 2;
  t[2].n := 5; t[2].d := 0;
  s := 0;
  writeln('before');
  for i := 1 to 2 do
    with t[i] do s := s + n mod d;
  writeln('not detected')
end.
