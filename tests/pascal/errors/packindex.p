program packindex(output);
{ 6.6.5.4: pack with an index outside the index type of the unpacked
  array. }
var a: array [1..5] of boolean;
  z: packed array [1..2] of boolean;
  i: integer;
begin
  for i := 1 to 5 do a[i] := false;
  i := 0;
  writeln('before');
  pack(a, i, z);
  writeln('not detected')
end.
