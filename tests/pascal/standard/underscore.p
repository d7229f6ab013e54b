program underscore(output);
{ An identifier holding an underscore. }
var
  first_value: integer;
begin
  first_value := 7;
  writeln(first_value:1)
end.
