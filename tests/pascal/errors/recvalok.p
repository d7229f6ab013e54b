program recvalok(output);
{ The same record with both fields assigned. }
type point = record x, y: real end;
var p: point;
function norm(q: point): real;
begin
  norm := sqrt(q.x * q.x + q.y * q.y)
end;
begin
  p.x := 3.0;
  p.y := 4.0;
  writeln(norm(p):4:1)
end.
