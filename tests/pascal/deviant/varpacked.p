program varpacked(output);
{ A component of a packed array given to a var parameter. }
var pa: packed array[1..4] of integer;
procedure inc(var n: integer); begin n := n + 1 end;
begin
  pa[1] := 0;
  inc(pa[1])
end.
