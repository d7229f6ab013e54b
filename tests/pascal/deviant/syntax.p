program syntax(output);
{ A semicolon missing between two statements. }
begin
  writeln('a')
  writeln('b')
end.
