program compare(output);
{ A char compared with an integer. }
begin
  if 'a' = 1 then writeln('x')
end.
