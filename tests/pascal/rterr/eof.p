program eof1(output);
{ read from a file of integer past its last component. }
var f: file of integer; i: integer;
begin
  rewrite(f); write(f, 1); reset(f); read(f, i);
  writeln('before', i:2);
  read(f, i)
end.
