program abs1(output);
{ abs of -maxint - 1. }
var i: integer;
begin
  i := -maxint - 1;
  writeln('before');
  i := abs(i)
end.
