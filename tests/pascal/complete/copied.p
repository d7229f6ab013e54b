program copied(output);
{ A record assigned as a whole: a field undefined in it stays undefined. }
type pair = record a, b: integer end;
var p, q: pair;
begin
  p.a := 1;
  q := p;
  writeln(q.a);
  writeln('before');
  writeln(q.b)
end.
