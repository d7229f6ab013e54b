program forparameter(output);
{ A value parameter as the control variable: it must be a variable of the
  block's variable declaration part (ISO 7185 6.8.3.9). }
procedure count(i: integer);
begin
  for i := 1 to 3 do writeln(i)
end;
begin
  count(0)
end.
