program bufend(output);
{ 6.6.5.2: the buffer variable of a file at its end is undefined; read
  through a with statement on a file of records. }
type pair = record a, b: integer end;
var f: file of pair;
  p: pair;
  s: integer;
begin
  rewrite(f);
  p.a := 1; p.b := 2;
  write(f, p);
  reset(f);
  read(f, p);
  writeln('before');
  with f^ do s := a + b;
  writeln('not detected')
end.
