program copiedok(output);
{ The same, with both fields assigned; arrays copied and a value
  parameter's copy keep the values. }
type pair = record a, b: integer end;
  row = array [1..3] of pair;
var p, q: pair;
  x, y: row;
procedure show(r: row);
begin
  writeln(r[2].a, r[2].b)
end;
begin
  p.a := 1;
  p.b := 2;
  q := p;
  writeln(q.a, q.b);
  x[2] := q;
  y := x;
  show(y)
end.
