program fileinrecord(output);
{ A file whose component type holds a file in a field (ISO 7185 6.4.3.5). }
type entry = record key: integer; log: text end;
  entries = file of entry;
begin
end.
