program round1(output);
{ round of a real below -maxint - 1. }
var x: real; i: integer;
begin
  x := -1e19;
  writeln('before');
  i := round(x)
end.
