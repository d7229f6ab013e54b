program packedset(output);
{ A packed set assigned to a set that is not packed: set types are
  compatible only when both are packed or neither is (ISO 7185 6.4.5). }
type day = (mon, tue, wed);
var s: set of day; p: packed set of day;
begin
  p := [mon];
  s := p
end.
