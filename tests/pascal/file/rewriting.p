program rewriting(output);
{ rewrite empties a file; a file may be written, read, written again. }
type ints = file of integer;
var f: ints; i: integer;
procedure dump(var g: ints);
var k: integer;
begin
  reset(g);
  write('[');
  while not eof(g) do begin read(g, k); write(' ', k:1) end;
  writeln(' ]')
end;
begin
  rewrite(f); for i := 1 to 5 do write(f, i); dump(f);
  rewrite(f); dump(f);
  rewrite(f); write(f, 7, 8); dump(f); dump(f)
end.
