program fornested(output);
{ The control variable used as the control variable of an inner for. }
var i: integer;
begin
  for i := 1 to 3 do
    for i := 1 to 2 do writeln(i)
end.
