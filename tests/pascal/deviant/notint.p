program notint(output);
{ not with a char operand. }
var b: boolean;
begin
  b := not 'a'
end.
