program gotofor(output);
{ A goto into the body of a for statement (ISO 7185 6.8.1). }
label 1;
var i: integer;
begin
  goto 1;
  for i := 1 to 2 do
    1: writeln(i)
end.
