program distincttypes(output);
{ Two array types written alike are still two types. }
type a1 = array[1..3] of integer; a2 = array[1..3] of integer;
var x: a1; y: a2;
begin
  x := y
end.
