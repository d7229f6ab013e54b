program disnil(output);
{ 6.6.5.3: dispose of nil. }
var p: ^integer;
begin
  p := nil;
  writeln('before');
  dispose(p);
  writeln('not detected')
end.
