program readbufok(output);
{ read from one file into the buffer variable of another, which is then
  written; and into a variable, the buffer variable looked at after. }
var f, g: file of integer; i: integer;
begin
  rewrite(f); write(f, 1, 2, 3);
  reset(f); rewrite(g);
  while not eof(f) do begin read(f, g^); put(g) end;
  reset(g);
  read(g, i); writeln(i, g^:2);
  read(g, i); writeln(i, g^:2)
end.
