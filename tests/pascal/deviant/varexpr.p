program varexpr(output);
{ An expression given to a var parameter. }
var i: integer;
procedure inc(var n: integer); begin n := n + 1 end;
begin
  i := 1;
  inc(i + 1)
end.
