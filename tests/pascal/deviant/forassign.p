program forassign(output);
{ An assignment to the control variable inside its for statement. }
var i: integer;
begin
  for i := 1 to 10 do
  begin
    writeln(i);
    i := i + 1
  end
end.
