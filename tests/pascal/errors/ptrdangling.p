program ptrdangling(output);
{ 6.6.5.3: a copy of a pointer to a disposed variable is dereferenced: the
  pointer is undefined. }
var p, q: ^integer;
begin
  new(p);
  p^ := 5;
  q := p;
  dispose(p);
  writeln('before');
  writeln(q^:1);
  writeln('not detected')
end.
