program boolplus(output);
{ A boolean operand of +. }
var i: integer;
begin
  i := true + 1
end.
