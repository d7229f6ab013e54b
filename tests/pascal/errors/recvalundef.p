program recvalundef(output);
{ 6.7.1: a record passed by value with an undefined field, which the
  routine reads. }
type point = record x, y: real end;
var p: point;
function norm(q: point): real;
begin
  norm := sqrt(q.x * q.x + q.y * q.y)
end;
begin
  p.x := 3.0;
  writeln('before');
  writeln(norm(p):4:1)
end.
