program ifinteger(output);
{ An if condition that is not boolean. }
var i: integer;
begin
  i := 1;
  if i then writeln('yes')
end.
