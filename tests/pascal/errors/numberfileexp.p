program numberfileexp(output);
{ 6.9.1: a real on a text file that begins with its scale factor. }
var t: text;
  x: real;
begin
  rewrite(t);
  writeln(t, 'e5');
  reset(t);
  writeln('before');
  read(t, x);
  writeln('not detected')
end.
