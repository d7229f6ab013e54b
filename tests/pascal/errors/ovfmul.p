program ovfmul(output);
{ 6.7.2.2: a factorial in a loop that outgrows maxint. }
var f, i: integer;
begin
  f := 1;
  writeln('before');
  for i := 1 to 30 do
    f := f * i;
  writeln('not detected')
end.
