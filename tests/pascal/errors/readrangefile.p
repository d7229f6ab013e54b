program readrangefile(output);
{ 6.6.5.2: read from a file of integer into a subrange variable of a value
  outside it. }
var f: file of integer;
  s: 0..9;
begin
  rewrite(f);
  write(f, 3, 10);
  reset(f);
  read(f, s);
  writeln('before');
  read(f, s);
  writeln('not detected')
end.
