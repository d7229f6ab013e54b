program usebeforedef(output);
{ A constant used before its definition. }
const a = b; b = 1;
begin
end.
