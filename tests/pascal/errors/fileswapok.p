program fileswapok(output);
{ A file written, read, written again from the start, and read. }
var f: file of integer;
  n: integer;
begin
  rewrite(f);
  write(f, 1, 2);
  reset(f);
  read(f, n);
  rewrite(f);
  write(f, n + 2);
  reset(f);
  read(f, n);
  writeln(n:1)
end.
