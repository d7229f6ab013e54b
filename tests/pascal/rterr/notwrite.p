program notwrite(output);
{ write to a file open for reading. }
var f: file of integer;
begin
  rewrite(f); write(f, 1); reset(f);
  writeln('before');
  write(f, 2)
end.
