program intfile(output);
{ A file of integer: written with write, read back with read until eof,
  read again after a second reset. }
var f: file of integer; i, n, sum: integer;
begin
  rewrite(f);
  for i := 1 to 10 do write(f, i * i);
  reset(f);
  sum := 0; n := 0;
  while not eof(f) do begin read(f, i); sum := sum + i; n := n + 1 end;
  writeln(n:1, ' ', sum:1);
  reset(f);
  read(f, i, n); writeln(i:1, ' ', n:1, ' ', eof(f):5)
end.
