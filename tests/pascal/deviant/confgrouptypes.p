program confgrouptypes(output);
{ Two arrays of different types given to one group of conformant array
  parameters, which have one type (ISO 7185 6.6.3.7.1). }
type a1 = array [1..3] of integer; a2 = array [1..3] of integer;
var x: a1; y: a2;
procedure both(var a, b: array [l..h: integer] of integer); begin end;
begin
  both(x, y)
end.
