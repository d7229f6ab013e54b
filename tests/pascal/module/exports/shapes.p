module shapes;
{ Constants, types and variables exported with the routines; the variable
  keeps its value between calls. }
const sides = 4; unit = 'cm';
type point = record x, y: integer end;
  colour = (red, green, blue);
var made: integer;
procedure make(var p: point; x, y: integer);
begin p.x := x; p.y := y; made := made + 1 end;
function dist(a, b: point): integer;
begin dist := abs(a.x - b.x) + abs(a.y - b.y) end;
end.
