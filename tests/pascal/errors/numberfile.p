program numberfile(output);
{ 6.9.1: read of an integer from a text file whose line holds a point
  first. }
var t: text;
  n: integer;
begin
  rewrite(t);
  writeln(t, '.5');
  reset(t);
  writeln('before');
  read(t, n);
  writeln('not detected')
end.
