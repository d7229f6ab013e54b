program pack1(output);
{ pack from a place too near the end of the unpacked array. }
var a: array[1..10] of char; z: packed array[1..4] of char; i: integer;
begin
  for i := 1 to 10 do a[i] := 'x';
  i := 7; pack(a, i, z);
  writeln('before');
  i := i + 1;
  pack(a, i, z)
end.
