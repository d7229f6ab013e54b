program varptrok(output);
{ The same tree walked by its tags. }
type kind = (leaf, node);
  tree = ^elem;
  elem = record
    case k: kind of
      leaf: (value: integer);
      node: (left, right: tree)
  end;
var t, u, v: tree;
function sum(x: tree): integer;
begin
  if x^.k = leaf then sum := x^.value
  else sum := sum(x^.left) + sum(x^.right)
end;
begin
  new(v); v^.k := leaf; v^.value := 1;
  new(u); u^.k := leaf; u^.value := 3;
  new(t); t^.k := node;
  t^.left := v;
  t^.right := u;
  writeln(sum(t):1)
end.
