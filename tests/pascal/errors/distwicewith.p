program distwicewith(output);
{ 6.6.5.3: a field of a disposed variable assigned through a copy of its
  pointer, in a with statement. }
type ref = ^rec;
  rec = record a, b: integer end;
var p, q: ref;
begin
  new(p);
  q := p;
  dispose(p);
  writeln('before');
  with q^ do a := 1;
  writeln('not detected')
end.
