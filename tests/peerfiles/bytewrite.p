program bytewrite(output, data, words);
{ Writes a packed file of bytes and a file of 0..65535 for byteread,
  built by the other compiler, to read. }
type byte = 0..255; word = 0..65535;
var data: packed file of byte; words: file of word; i: integer;
begin
  rewrite(data);
  for i := 0 to 3 do write(data, i * 85);
  data^ := 7; put(data);
  rewrite(words);
  write(words, 1, 258, 65535);
  writeln('written')
end.
