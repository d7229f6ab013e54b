program varianttag(output);
{ A variant's case constant of another type than the tag type. }
type r = record case b: boolean of true: (i: integer); 1: (c: char) end;
begin
end.
