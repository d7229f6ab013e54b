program fileundefput(output);
{ 6.7.1: an undefined integer assigned to the buffer variable. }
var f: file of integer;
  n: integer;
begin
  rewrite(f);
  writeln('before');
  f^ := n;
  put(f);
  writeln('not detected')
end.
