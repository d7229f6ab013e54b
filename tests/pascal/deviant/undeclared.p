program undeclared(output);
{ A variable that is not declared. }
var total: integer;
begin
  total := 1;
  totl := 2
end.
