program fordownto(output);
{ 6.8.3.9: the final value of a downto loop below the type of its control
  variable. }
var d: 1..10;
  n: integer;
begin
  n := 0;
  writeln('before');
  for d := 10 downto n do ;
  writeln('not detected')
end.
