program fileoffile(output);
{ A file whose components are files (ISO 7185 6.4.3.5). }
type lines = file of text;
begin
end.
