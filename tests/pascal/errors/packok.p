program packok(output);
{ pack and unpack of whole ranges of defined components; the components of
  the unpacked array outside the range are not read. }
var a: array [1..6] of char;
  z: packed array [1..4] of char;
  y: packed array [1..3] of char;
  b: array [1..5] of char;
  i: integer;
begin
  for i := 2 to 5 do a[i] := chr(ord('a') + i - 1);
  pack(a, 2, z);
  y := 'xyz';
  unpack(y, b, 1);
  b[4] := '.'; b[5] := '.';
  write(z, ' ');
  for i := 1 to 5 do write(b[i]);
  writeln
end.
