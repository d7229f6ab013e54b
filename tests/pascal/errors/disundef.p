program disundef(output);
{ 6.6.5.3: dispose of a pointer never assigned. }
var p: ^integer;
begin
  writeln('before');
  dispose(p);
  writeln('not detected')
end.
