program varsubrange(output);
{ A variable of a subrange type given to a variable parameter of its host
  type: the types must be the same (ISO 7185 6.6.3.3). }
var small: 1..10;
procedure clear(var x: integer); begin x := 0 end;
begin
  clear(small)
end.
