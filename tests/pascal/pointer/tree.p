program tree(output);
{ A binary search tree: insertion through a var parameter of pointer type,
  traversal in order, height, recursive disposal. }
type tp = ^tnode; tnode = record key: integer; left, right: tp end;
var root: tp; i, k: integer;
procedure insert(var t: tp; key: integer);
begin
  if t = nil then begin new(t); t^.key := key; t^.left := nil; t^.right := nil end
  else if key < t^.key then insert(t^.left, key)
  else insert(t^.right, key)
end;
procedure walk(t: tp);
begin if t <> nil then begin walk(t^.left); write(t^.key:3); walk(t^.right) end end;
function height(t: tp): integer;
var l, r: integer;
begin
  if t = nil then height := 0
  else begin l := height(t^.left); r := height(t^.right); if l > r then height := l + 1 else height := r + 1 end
end;
procedure free(var t: tp);
begin if t <> nil then begin free(t^.left); free(t^.right); dispose(t); t := nil end end;
begin
  root := nil; k := 37;
  for i := 1 to 12 do begin k := (k * 17 + 11) mod 50; insert(root, k) end;
  walk(root); writeln;
  writeln(height(root):1);
  free(root); writeln(root = nil:5)
end.
