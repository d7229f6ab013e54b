program trunc1(output);
{ trunc of a real beyond maxint. }
var x: real; i: integer;
begin
  x := 1e30;
  writeln('before');
  i := trunc(x)
end.
