program packundef(output);
{ 6.6.5.4: pack of components one of which is undefined, from a record
  of an array. }
type buf = record a: array [1..6] of char end;
var b: array [1..2] of buf;
  z: packed array [1..4] of char;
  i: integer;
begin
  for i := 1 to 6 do
    if i <> 5 then b[2].a[i] := 'x';
  writeln('before');
  pack(b[2].a, 2, z);
  writeln('not detected')
end.
