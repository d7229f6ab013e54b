program disposedtwice(output);
{ 6.6.5.3: dispose(p) leaves p undefined; disposing it again. }
var p: ^integer;
begin
  new(p);
  dispose(p);
  writeln('before');
  dispose(p);
  writeln('not detected')
end.
