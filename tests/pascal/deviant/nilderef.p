program nilderef(output);
{ nil used as a pointer variable. }
var i: integer;
begin
  i := nil^
end.
