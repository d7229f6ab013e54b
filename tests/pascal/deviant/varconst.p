program varconst(output);
{ A constant given to a var parameter. }
const k = 3;
procedure inc(var n: integer); begin n := n + 1 end;
begin
  inc(k)
end.
