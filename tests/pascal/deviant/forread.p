program forread(input, output);
{ The control variable read into inside its for statement. }
var i: integer;
begin
  for i := 1 to 10 do read(i)
end.
