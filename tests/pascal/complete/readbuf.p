program readbuf(output);
{ read into the buffer variable of the file read from: the file moves on
  while its buffer variable is the variable being read into. }
var f: file of integer;
begin
  rewrite(f); write(f, 1, 2, 3);
  reset(f);
  writeln(f^);
  writeln('before');
  read(f, f^);
  writeln('not detected')
end.
