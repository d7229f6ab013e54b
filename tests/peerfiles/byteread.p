program byteread(output, data, words);
{ Reads what bytewrite, built by the other compiler, wrote: the bytes as
  a file of 0..255 (unpacked: a byte a component all the same), the words
  as a file of 0..65535. }
type byte = 0..255; word = 0..65535;
var data: file of byte; words: file of word; b: byte; w: word; n: integer;
begin
  reset(data);
  n := 0;
  while not eof(data) do begin read(data, b); write(b:4); n := n + 1 end;
  writeln(' (', n:1, ')');
  reset(words);
  n := 0;
  while not eof(words) do begin read(words, w); write(w:6); n := n + 1 end;
  writeln(' (', n:1, ')')
end.
