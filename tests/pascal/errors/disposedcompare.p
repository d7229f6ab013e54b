program disposedcompare(output);
{ 6.6.5.3: dispose(p) leaves p undefined; comparing it is the use of an
  undefined value. }
var p: ^integer;
begin
  new(p);
  dispose(p);
  writeln('before');
  if p = nil then writeln('nil');
  writeln('not detected')
end.
