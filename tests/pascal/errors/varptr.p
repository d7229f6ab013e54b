program varptr(output);
{ 6.5.3.3: the inactive variant of a variable made by plain new, reached
  through the pointer. }
type kind = (leaf, node);
  tree = ^elem;
  elem = record
    case k: kind of
      leaf: (value: integer);
      node: (left, right: tree)
  end;
var t: tree;
begin
  new(t);
  t^.k := leaf;
  t^.value := 4;
  writeln('before');
  if t^.left = nil then writeln('empty');
  writeln('not detected')
end.
