program progparam(output, data);
{ A program parameter not declared as a variable of the program
  (ISO 7185 6.10). }
begin
end.
