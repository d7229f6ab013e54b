program recordequal(output);
{ = between two records (ISO 7185 6.7.2.5). }
type point = record x, y: integer end;
var a, b: point;
begin
  a.x := 1; a.y := 2; b := a;
  if a = b then writeln('same')
end.
