program indextype(output);
{ An array indexed by a value of another type than its index type. }
var a: array[1..3] of integer;
begin
  a['x'] := 1
end.
