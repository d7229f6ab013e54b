program unpackok(output);
{ unpack to the last place that holds the packed array. }
var z: packed array [1..2] of integer;
  a: array [1..6] of integer;
begin
  z[1] := 1; z[2] := 2;
  unpack(z, a, 5);
  writeln(a[5]:1, a[6]:1)
end.
