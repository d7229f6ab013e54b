program newint(output);
{ new of a variable that is not a pointer. }
var i: integer;
begin
  new(i)
end.
