program emptystring(output);
{ A character string with no character. }
begin
  writeln('')
end.
