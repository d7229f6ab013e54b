program ovfneg(output);
{ 6.7.2.2: a sum of negative values below -maxint, in a record of an
  array, through a with statement. }
var t: array [1..2] of record v: integer end;
begin
  t[1].v := -maxint;
  t[2].v := -2;
  writeln('before');
  with t[1] do v := v + t[2].v;
  writeln('not detected')
end.
