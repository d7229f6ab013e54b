program undefabs(output);
{ 6.7.1: an undefined integer given to abs. }
var n: integer;
begin
  writeln('before');
  n := abs(n);
  writeln('not detected')
end.
