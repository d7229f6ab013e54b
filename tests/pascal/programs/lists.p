program lists(output);
{ Linked lists and a binary search tree with deletion, using new and dispose. }
type
  link = ^node;
  node = record
    value: integer;
    next: link
  end;
  tree = ^tnode;
  tnode = record
    key: integer;
    count: integer;
    left, right: tree
  end;
var
  head, p, q: link;
  root: tree;
  i, fails, total, seed: integer;
  keys: array [1..40] of integer;

procedure check(ok: boolean; k: integer);
begin
  if ok then writeln('PASS ', k:1) else begin writeln('FAIL ', k:1); fails := fails + 1 end
end;

procedure push(var l: link; v: integer);
var p: link;
begin
  new(p); p^.value := v; p^.next := l; l := p
end;

procedure insertsorted(var l: link; v: integer);
var p: link;
begin
  if l = nil then push(l, v)
  else if v <= l^.value then push(l, v)
  else insertsorted(l^.next, v)
end;

function length(l: link): integer;
var n: integer;
begin
  n := 0;
  while l <> nil do begin n := n + 1; l := l^.next end;
  length := n
end;

procedure reverse(var l: link);
var prev, cur, nxt: link;
begin
  prev := nil; cur := l;
  while cur <> nil do begin
    nxt := cur^.next; cur^.next := prev; prev := cur; cur := nxt
  end;
  l := prev
end;

procedure removeall(var l: link; v: integer);
var p: link;
begin
  if l <> nil then
    if l^.value = v then begin
      p := l; l := l^.next; dispose(p); removeall(l, v)
    end else removeall(l^.next, v)
end;

procedure freelist(var l: link);
var p: link;
begin
  while l <> nil do begin p := l; l := l^.next; dispose(p) end
end;

procedure printlist(l: link);
begin
  while l <> nil do begin write(l^.value:1); l := l^.next; if l <> nil then write(',') end;
  writeln
end;

procedure insert(var t: tree; k: integer);
begin
  if t = nil then begin
    new(t);
    with t^ do begin key := k; count := 1; left := nil; right := nil end
  end else
    with t^ do
      if k < key then insert(left, k)
      else if k > key then insert(right, k)
      else count := count + 1
end;

procedure delete(var t: tree; k: integer);
var q: tree;

  procedure del(var r: tree);
  begin
    if r^.right <> nil then del(r^.right)
    else begin
      q^.key := r^.key; q^.count := r^.count;
      q := r; r := r^.left
    end
  end;

begin
  if t <> nil then
    if k < t^.key then delete(t^.left, k)
    else if k > t^.key then delete(t^.right, k)
    else begin
      q := t;
      if q^.right = nil then t := q^.left
      else if q^.left = nil then t := q^.right
      else del(q^.left);
      dispose(q)
    end
end;

procedure inorder(t: tree; var last: integer; var ok: boolean; var n: integer);
begin
  if t <> nil then begin
    inorder(t^.left, last, ok, n);
    if t^.key <= last then ok := false;
    last := t^.key; n := n + t^.count;
    inorder(t^.right, last, ok, n)
  end
end;

function height(t: tree): integer;
var l, r: integer;
begin
  if t = nil then height := 0
  else begin
    l := height(t^.left); r := height(t^.right);
    if l > r then height := l + 1 else height := r + 1
  end
end;

function find(t: tree; k: integer): boolean;
var found: boolean;
begin
  found := false;
  while (t <> nil) and not found do
    if k = t^.key then found := true
    else if k < t^.key then t := t^.left
    else t := t^.right;
  find := found
end;

function valid(t: tree): integer;
var last, n: integer; ok: boolean;
begin
  last := -maxint; ok := true; n := 0;
  inorder(t, last, ok, n);
  if ok then valid := n else valid := -1
end;

procedure freetree(var t: tree);
begin
  if t <> nil then begin
    freetree(t^.left); freetree(t^.right); dispose(t); t := nil
  end
end;

begin
  fails := 0;
  head := nil;
  for i := 1 to 10 do push(head, i * i mod 7);
  printlist(head);
  check(length(head) = 10, 1);
  reverse(head);
  printlist(head);
  removeall(head, 2);
  printlist(head);
  check(length(head) = 7, 2);
  freelist(head);
  check(head = nil, 3);
  for i := 10 downto 1 do insertsorted(head, (i * 37) mod 11);
  printlist(head);
  p := head; total := 0;
  while p^.next <> nil do begin
    if p^.value > p^.next^.value then total := total + 1;
    p := p^.next
  end;
  check(total = 0, 4);
  q := head^.next^.next;
  check(q^.value = head^.next^.next^.value, 5);
  freelist(head);
  root := nil; seed := 7;
  for i := 1 to 40 do begin
    seed := (seed * 31 + 11) mod 101;
    keys[i] := seed;
    insert(root, seed)
  end;
  check(valid(root) = 40, 6);
  writeln('height ', height(root):1);
  for i := 1 to 40 do check(find(root, keys[i]), 100 + i);
  for i := 1 to 20 do delete(root, keys[2 * i]);
  total := valid(root);
  writeln('after deletion ', total:1, ' height ', height(root):1);
  check(total >= 0, 7);
  for i := 1 to 20 do delete(root, keys[2 * i - 1]);
  check(root = nil, 8);
  insert(root, 5); insert(root, 3); insert(root, 8);
  delete(root, 5);
  check((root^.key = 3) and (root^.right^.key = 8), 9);
  freetree(root);
  check(root = nil, 10);
  if fails = 0 then writeln('all passed') else writeln(fails:1, ' failed')
end.
