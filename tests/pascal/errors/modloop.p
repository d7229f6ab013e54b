program modloop(output);
{ 6.7.2.2: mod by a loop variable that reaches zero. }
var i, s: integer;
begin
  s := 0;
  writeln('before');
  for i := 3 downto 0 do
    s := s + 10 mod i;
  writeln('not detected')
end.
