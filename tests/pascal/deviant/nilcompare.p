program nilcompare(output);
{ nil compared with an integer. }
var i: integer;
begin
  i := 0;
  if i = nil then writeln('x')
end.
