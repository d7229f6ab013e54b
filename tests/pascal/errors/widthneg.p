program widthneg(output);
{ 6.9.3.1: a negative field width for a string, computed in a loop. }
var w: integer;
begin
  writeln('before');
  for w := 2 downto -1 do
    writeln('ab':w);
  writeln('not detected')
end.
