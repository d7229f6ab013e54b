program caserange(output);
{ A case label range lo..hi. }
var i: integer;
begin
  for i := 1 to 6 do
    case i of
      1: write('a');
      2..4: write('b');
      5, 6: write('c')
    end;
  writeln
end.
