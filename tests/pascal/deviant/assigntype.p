program assigntype(output);
{ A char assigned to an integer variable. }
var i: integer;
begin
  i := 'a'
end.
