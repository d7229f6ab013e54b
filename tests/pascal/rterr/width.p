program width(output);
{ A field width of zero. }
var w: integer;
begin
  w := 0;
  writeln('before');
  writeln(5:w)
end.
