program disposevalparam(output);
{ 6.6.5.3: dispose of nil passed as a value parameter through two
  routines. }
type ref = ^integer;
procedure free(p: ref);
begin
  dispose(p)
end;
procedure release(q: ref);
begin
  free(q)
end;
begin
  writeln('before');
  release(nil);
  writeln('not detected')
end.
