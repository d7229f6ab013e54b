program bufwriting(output);
{ 6.6.5.2: the buffer variable of a file just rewritten is undefined. }
var f: file of integer;
  i: integer;
begin
  rewrite(f);
  writeln('before');
  i := f^;
  writeln('not detected')
end.
