program unpack1(output);
{ unpack to a place too near the end of the unpacked array. }
var a: array[1..10] of char; z: packed array[1..4] of char; i: integer;
begin
  z := 'abcd';
  i := 7; unpack(z, a, i);
  writeln('before');
  i := i + 1;
  unpack(z, a, i)
end.
