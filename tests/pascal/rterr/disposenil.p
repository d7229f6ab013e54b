program disposenil(output);
{ dispose of nil. }
var p: ^integer;
begin
  p := nil;
  writeln('before');
  dispose(p)
end.
