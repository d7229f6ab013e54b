program pointersok(output);
{ The same, with the pointer made by new. }
type link = ^integer;
var p, q: link;
begin
  new(q);
  q^ := 1;
  new(p);
  p^ := q^;
  writeln(p^)
end.
