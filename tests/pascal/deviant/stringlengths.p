program stringlengths(output);
{ Two strings of different lengths compared: their types are not
  compatible (ISO 7185 6.4.5, 6.7.2.5). }
var name: packed array [1..3] of char;
begin
  name := 'abc';
  if name = 'ab' then writeln('same')
end.
