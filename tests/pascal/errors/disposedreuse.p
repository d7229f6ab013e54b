program disposedreuse(output);
{ 6.6.5.3: a pointer to a disposed variable, dereferenced after many new
  and dispose of variables of the same size. }
type ref = ^integer;
var p, q, r: ref;
  i: integer;
begin
  new(p);
  p^ := 1;
  q := p;
  dispose(p);
  for i := 1 to 1000 do begin new(r); r^ := i; dispose(r) end;
  new(r);
  r^ := 2;
  writeln('before');
  writeln(q^:1);
  writeln('not detected')
end.
