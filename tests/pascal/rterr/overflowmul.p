program overflowmul(output);
{ A product beyond maxint. }
var i: integer;
begin
  i := 3037000500;
  writeln('before');
  i := i * i
end.
