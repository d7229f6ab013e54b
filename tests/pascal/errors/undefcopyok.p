program undefcopyok(output);
{ A record with an undefined field may be assigned as a whole and its
  defined fields read. }
type point = record x, y: integer end;
var p, q: point;
begin
  p.x := 1;
  q := p;
  writeln(q.x:1)
end.
