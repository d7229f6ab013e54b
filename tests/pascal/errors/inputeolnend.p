program inputeolnend(input, output);
{ 6.6.6.5: eoln of an empty input. }
begin
  writeln('before');
  if eoln then writeln('eoln');
  writeln('not detected')
end.
