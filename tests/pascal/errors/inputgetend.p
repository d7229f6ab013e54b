program inputgetend(input, output);
{ 6.6.5.2: get of input at its end. }
begin
  get(input);
  get(input);
  writeln('before');
  get(input);
  writeln('not detected')
end.
