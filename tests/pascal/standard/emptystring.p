program emptystring(output);
{ A character string with no character: the empty string of the type string. }
begin
  writeln('')
end.
