program otherwise(output);
{ An otherwise part in a case statement. }
var i: integer;
begin
  for i := 1 to 4 do
    case i of
      1: write('a');
      3: write('c')
      otherwise write('-')
    end;
  writeln
end.
