program decimalszero(output);
{ 6.9.3.1: a number of decimals of zero. }
var d: integer;
begin
  d := 0;
  writeln('before');
  writeln(2.5:6:d);
  writeln('not detected')
end.
