program ovfadd(output);
{ 6.7.2.2: a sum beyond maxint. }
var i: integer;
begin
  i := maxint;
  writeln('before');
  i := i + 1;
  writeln('not detected')
end.
