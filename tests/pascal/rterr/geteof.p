program geteof(output);
{ get at the end of a file. }
var f: file of char;
begin
  rewrite(f); write(f, 'a'); reset(f); get(f);
  writeln('before ', eof(f):5);
  get(f)
end.
