program undefforchar(output);
{ 6.8.3.9: a char control variable after a downto loop. }
var c: char;
begin
  for c := 'c' downto 'a' do ;
  for c := 'a' to 'c' do write(c);
  writeln;
  writeln('before');
  if c = 'c' then writeln('last');
  writeln('not detected')
end.
