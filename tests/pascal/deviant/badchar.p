program badchar(output);
{ A character that begins no symbol. }
var i: integer;
begin
  i := 1 ? 2
end.
