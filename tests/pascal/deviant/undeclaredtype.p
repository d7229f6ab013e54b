program undeclaredtype(output);
{ A type name that is not declared. }
var c: colour;
begin
end.
