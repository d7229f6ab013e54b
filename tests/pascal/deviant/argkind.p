program argkind(output);
{ A real given to an integer var parameter. }
var x: real;
procedure inc(var n: integer); begin n := n + 1 end;
begin
  x := 1;
  inc(x)
end.
