program packtypes(output);
{ pack between arrays whose component types are two types written alike:
  pack wants the same component type (ISO 7185 6.6.5.4). }
var a: array [1..4] of 0..255; z: packed array [1..4] of 0..255;
begin
  pack(a, 1, z)
end.
