program divconst(output);
{ 6.7.2.2: div by the constant zero. }
var n: integer;
begin
  n := 4;
  writeln('before');
  n := n div 0;
  writeln('not detected')
end.
