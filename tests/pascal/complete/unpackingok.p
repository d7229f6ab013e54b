program unpackingok(output);
{ The same, with every component of the packed array assigned; the
  element of the unpacked array that unpack does not reach stays as it was. }
type digit = 0..9;
var a: array [1..4] of digit;
  z: packed array [1..3] of digit;
  i: integer;
begin
  z[1] := 1; z[2] := 2; z[3] := 3;
  a[4] := 4;
  unpack(z, a, 1);
  for i := 1 to 4 do write(a[i]);
  writeln
end.
