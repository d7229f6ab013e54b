program disposedvarparam(output);
{ 6.6.5.3: a routine disposes the variable of a pointer given as a
  variable parameter; the caller's pointer, undefined, assigned to
  another. }
type ref = ^integer;
var p, q: ref;
procedure drop(var r: ref);
begin
  dispose(r)
end;
begin
  new(p);
  drop(p);
  writeln('before');
  q := p;
  writeln('not detected')
end.
