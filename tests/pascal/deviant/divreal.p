program divreal(output);
{ div with a real operand. }
var i: integer;
begin
  i := 1.5 div 2
end.
