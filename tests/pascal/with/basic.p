program basic(output);
{ with opens a record's fields as names; a field hides a variable of the
  same name for the with statement's body only. }
type pt = record x, y: integer end;
var p: pt; x: integer;
begin
  x := 100;
  with p do begin x := 1; y := 2 end;
  writeln(p.x:1, ' ', p.y:1, ' ', x:1);
  with p do x := x + y;
  writeln(p.x:1, ' ', x:1)
end.
