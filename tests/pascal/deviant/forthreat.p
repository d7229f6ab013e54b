program forthreat(output);
{ The control variable assigned in a procedure declared in the block of
  the for statement, even one not called in the loop: such a statement
  threatens it (ISO 7185 6.8.3.9). }
procedure p;
var i: integer;
  procedure reset0;
  begin i := 0 end;
begin
  for i := 1 to 3 do writeln(i)
end;
begin
  p
end.
