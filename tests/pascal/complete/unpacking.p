program unpacking(output);
{ unpack reads every component of the packed array: one of them undefined. }
type digit = 0..9;
var a: array [1..4] of digit;
  z: packed array [1..3] of digit;
  i: integer;
begin
  z[1] := 1; z[3] := 3;
  writeln('before');
  unpack(z, a, 1);
  for i := 1 to 3 do write(a[i]);
  writeln
end.
