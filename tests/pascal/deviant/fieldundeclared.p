program fieldundeclared(output);
{ A field that the record does not have. }
var r: record a, b: integer end;
begin
  r.c := 1
end.
