program distwice(output);
{ 6.6.5.3: a variable disposed twice through two pointers. }
var p, q: ^integer;
begin
  new(p);
  q := p;
  dispose(p);
  writeln('before');
  dispose(q);
  writeln('not detected')
end.
