program putbufundef(output);
{ 6.6.5.2: put while the buffer variable is undefined, as it is after
  rewrite. }
var f: file of integer;
begin
  rewrite(f);
  writeln('before');
  put(f);
  writeln('not detected')
end.
