program notwriteloop(output);
{ 6.6.5.2: a loop that reads a file and writes to it after reset. }
var f: file of integer;
  n: integer;
begin
  rewrite(f);
  write(f, 1, 2);
  reset(f);
  writeln('before');
  while not eof(f) do begin
    read(f, n);
    write(f, n + 1)
  end;
  writeln('not detected')
end.
