program dupenum(output);
{ An enumeration constant declared again as a variable in the same block. }
type colour = (red, green);
var red: integer;
begin
end.
