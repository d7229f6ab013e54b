program bytes(output, data, packeddata, signed, words, longs, raw);
{ A file of a subrange of integer holds each component in the fewest
  bytes that hold the subrange's values, packed file or not, as a packed
  array holds it: a file of 0..255 is a file of bytes. The arguments bind
  every file to one external file, so that the file of char shows the
  bytes each wrote. The buffer variable is a variable of the component
  type all the same: assigned, in expressions, a variable parameter. }
type byte = 0..255; trit = -1..1; word = 0..65535; long = -40000..40000;
var data: file of byte; packeddata: packed file of byte;
  signed: file of trit; words: file of word; longs: file of long;
  raw: file of char;
  b: byte; t: trit; n: integer;

procedure dump;
begin
  reset(raw);
  n := 0;
  while not eof(raw) do begin
    write(' ', ord(raw^):1); get(raw); n := n + 1
  end;
  writeln(' (', n:1, ' bytes)')
end;

procedure bump(var x: byte);
begin x := x + 1 end;

begin
  rewrite(data);
  write(data, 0, 1, 65, 127, 128);
  data^ := 254; bump(data^); put(data);
  reset(data);
  write('file of byte:'); dump;
  write('read back:');
  while not eof(data) do begin read(data, b); write(' ', b:1) end;
  writeln;
  reset(data); get(data);
  bump(data^); writeln('f^ + 1 after get: ', data^ + 1:1);

  rewrite(packeddata);
  packeddata^ := 200; put(packeddata); write(packeddata, 7);
  reset(packeddata);
  write('packed file of byte:'); dump;
  b := packeddata^; get(packeddata);
  writeln('read back: ', b:1, ' ', packeddata^:1);

  rewrite(signed);
  write(signed, -1, 0, 1);
  reset(signed);
  write('file of -1..1:'); dump;
  write('read back:');
  while not eof(signed) do begin read(signed, t); write(' ', t:1) end;
  writeln;

  rewrite(words);
  write(words, 258, 65535);
  reset(words);
  write('file of 0..65535:'); dump;
  writeln('read back: ', words^:1);

  rewrite(longs);
  write(longs, -2, 40000);
  reset(longs);
  write('file of -40000..40000:'); dump;
  get(longs);
  writeln('read back: ', longs^:1)
end.
