program unpackover(output);
{ 6.6.5.4: unpack to a place too near the end of the unpacked array. }
var a: array [0..4] of char;
  z: packed array [1..3] of char;
begin
  z := 'xyz';
  unpack(z, a, 2);
  writeln('before');
  unpack(z, a, 3);
  writeln('not detected')
end.
