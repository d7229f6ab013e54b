program undefcopy(output);
{ 6.7.1: a record assigned as a whole carries an undefined field with it;
  reading that field of the copy is the error. }
type point = record x, y: integer end;
var p, q: point;
begin
  p.x := 1;
  q := p;
  writeln('before');
  writeln(q.y:1);
  writeln('not detected')
end.
