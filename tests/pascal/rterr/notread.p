program notread(output);
{ read from a file open for writing. }
var f: file of integer; i: integer;
begin
  rewrite(f); write(f, 1);
  writeln('before');
  read(f, i)
end.
