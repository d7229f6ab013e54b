program ptrundef(output);
{ 6.5.4: the variable of a pointer never assigned, read. }
var p: ^integer;
  n: integer;
begin
  writeln('before');
  n := p^;
  writeln('not detected', n)
end.
