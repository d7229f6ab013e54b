program forvarparam(output);
{ The control variable given to a var parameter inside its for statement. }
var i: integer;
procedure inc(var n: integer); begin n := n + 1 end;
begin
  for i := 1 to 10 do inc(i)
end.
