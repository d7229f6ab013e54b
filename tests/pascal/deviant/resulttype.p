program resulttype(output);
{ A function whose result type is a record. }
type r = record a: integer end;
function f: r; begin end;
begin
end.
