program fornonlocal(output);
{ A control variable that is not a variable of the routine's own block. }
var i: integer;
procedure p;
begin
  for i := 1 to 3 do writeln(i)
end;
begin
  p
end.
