program indexes(output);
{ pack and unpack between arrays of other index types: char, an enumeration. }
type colour = (red, green, blue, white);
var a: array['a'..'f'] of integer; z: packed array[colour] of integer; c: colour; ch: char;
begin
  for ch := 'a' to 'f' do a[ch] := ord(ch) - ord('a');
  pack(a, 'c', z);
  for c := red to white do write(z[c]:2); writeln;
  for c := red to white do z[c] := 9;
  unpack(z, a, 'b');
  for ch := 'a' to 'f' do write(a[ch]:2); writeln
end.
