program dupfield(output);
{ Two fields of one name in a record. }
type r = record a: integer; a: char end;
begin
end.
