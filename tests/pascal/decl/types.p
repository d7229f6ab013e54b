program types(output);
{ Type definitions: new names for types, the same type under several names,
  types defined from other type definitions. }
type
  count = integer;
  number = count;
  small = 1..10;
  smaller = small;
  letter = 'a'..'z';
  flag = boolean;
  vector = array[small] of number;
  point = record x, y: count end;
  pointer = ^point;
var
  a: count; b: number; c: integer; s: smaller; l: letter; f: flag;
  v, w: vector; p, q: point; pp: pointer;
begin
  a := 3; b := a; c := b; s := c; writeln(a:1, b:2, c:2, s:2);
  l := 'm'; writeln(l, ord(l) - ord('a'):3);
  f := a = 3; writeln(f:5);
  for s := 1 to 10 do v[s] := s * s;
  w := v; writeln(w[10]:1);
  p.x := 1; p.y := 2; q := p; writeln(q.x:1, q.y:2);
  new(pp); pp^ := q; pp^.x := 5; writeln(pp^.x:1, q.x:2)
end.
