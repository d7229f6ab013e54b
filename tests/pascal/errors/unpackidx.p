program unpackidx(output);
{ 6.6.5.4: unpack with an index below the index type of the unpacked
  array. }
var z: packed array [1..2] of integer;
  a: array [1..6] of integer;
  k: integer;
begin
  z[1] := 1; z[2] := 2;
  k := 0;
  writeln('before');
  unpack(z, a, k);
  writeln('not detected')
end.
