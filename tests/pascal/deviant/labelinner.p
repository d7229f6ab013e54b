program labelinner(output);
{ A label declared in the program prefixing a statement of a procedure:
  a label prefixes statements of its own block only (ISO 7185 6.2.2.7,
  6.8.1). }
label 1;
procedure p;
begin
  1: writeln('x')
end;
begin
  1: p
end.
