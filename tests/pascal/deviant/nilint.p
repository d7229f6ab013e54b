program nilint(output);
{ nil assigned to an integer variable. }
var i: integer;
begin
  i := nil
end.
