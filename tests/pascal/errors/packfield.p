program packfield(output);
{ 6.6.5.4: pack from an array field of a record of an array, starting too
  near its end. }
type rec = record a: array [1..5] of char end;
var t: array [1..2] of rec;
  z: packed array [1..3] of char;
  i, k: integer;
begin
  for k := 1 to 2 do for i := 1 to 5 do t[k].a[i] := 'x';
  pack(t[2].a, 3, z);
  writeln('before');
  pack(t[2].a, 4, z);
  writeln('not detected')
end.
