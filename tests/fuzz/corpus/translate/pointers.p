{ Pointers: a pointer type declared before its record, lists and trees
  built with new and given back with dispose, nil, comparison, pointers to
  simple types and new with tag values. }
program pointers(output);
type
  tree = ^node;
  node = record key: integer; left, right: tree end;
  link = ^cell;
  cell = record c: char; next: link end;
  kind = (num, pair);
  pv = ^v;
  v = record case k: kind of num: (n: integer); pair: (a, b: pv) end;
var
  root: tree;
  head, l: link;
  ip, iq: ^integer;
  e: pv;
  i: integer;

procedure insert(var t: tree; k: integer);
begin
  if t = nil then
  begin
    new(t); t^.key := k; t^.left := nil; t^.right := nil
  end
  else if k < t^.key then insert(t^.left, k)
  else insert(t^.right, k)
end;

procedure walk(t: tree);
begin
  if t <> nil then
  begin
    walk(t^.left); write(t^.key:3); walk(t^.right)
  end
end;

procedure free(t: tree);
begin
  if t <> nil then
  begin
    free(t^.left); free(t^.right); dispose(t)
  end
end;

function depth(t: tree): integer;
var a, b: integer;
begin
  if t = nil then depth := 0
  else
  begin
    a := depth(t^.left); b := depth(t^.right);
    if a > b then depth := a + 1 else depth := b + 1
  end
end;

function eval(x: pv): integer;
begin
  case x^.k of
    num: eval := x^.n;
    pair: eval := eval(x^.a) * eval(x^.b)
  end
end;

function leaf(n: integer): pv;
var p: pv;
begin
  new(p, num); p^.k := num; p^.n := n; leaf := p
end;

begin
  root := nil;
  insert(root, 50); insert(root, 30); insert(root, 70); insert(root, 20);
  insert(root, 40); insert(root, 60); insert(root, 80); insert(root, 35);
  walk(root); writeln(' depth ', depth(root):1);
  free(root);
  head := nil;
  for i := 0 to 4 do
  begin
    new(l); l^.c := chr(ord('a') + i); l^.next := head; head := l
  end;
  l := head;
  while l <> nil do begin write(l^.c); l := l^.next end;
  writeln;
  new(ip); ip^ := 7; iq := ip; iq^ := iq^ * 6;
  writeln(ip^:1, ' ', ip = iq, ' ', ip <> nil, ' ', nil = iq);
  dispose(ip);
  new(e, pair); e^.k := pair; e^.a := leaf(6); e^.b := leaf(7);
  writeln(eval(e):1)
end.
