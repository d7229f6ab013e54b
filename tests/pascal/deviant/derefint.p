program derefint(output);
{ The arrow after a variable that is not a pointer. }
var i: integer;
begin
  i^ := 1
end.
