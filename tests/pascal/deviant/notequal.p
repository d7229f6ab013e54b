program notequal(output);
{ <> written with a blank between its characters: a special symbol is one
  token (ISO 7185 6.1.2). }
var i: integer;
begin
  i := 1;
  if i < > 2 then writeln('x')
end.
