program commentopen(output);
{ A comment that is never closed (ISO 7185 6.1.8). }
begin
  writeln('a') { to the end
end.
