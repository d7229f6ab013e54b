program packover(output);
{ 6.6.5.4: pack from a place that leaves fewer components than the packed
  array needs, in a loop. }
var a: array [1..8] of integer;
  z: packed array [1..3] of integer;
  i: integer;
begin
  for i := 1 to 8 do a[i] := i;
  writeln('before');
  for i := 1 to 8 do
    pack(a, i, z);
  writeln('not detected')
end.
