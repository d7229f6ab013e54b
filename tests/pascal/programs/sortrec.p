program sortrec(output);
{ Sorting an array of records three ways, checking each result. }
const
  n = 200;
type
  name = packed array [1..8] of char;
  item = record
    key: integer;
    seq: integer;
    tag: name
  end;
  table = array [1..n] of item;
var
  a, b, orig: table;
  i, seed, fails: integer;
  comparisons: integer;

function rnd(m: integer): integer;
begin
  seed := (seed * 1103515245 + 12345) mod 2147483648;
  rnd := seed mod m
end;

procedure check(ok: boolean; what: name);
begin
  if ok then writeln('PASS ', what)
  else begin writeln('FAIL ', what); fails := fails + 1 end
end;

function less(var x, y: item): boolean;
begin
  comparisons := comparisons + 1;
  if x.key <> y.key then less := x.key < y.key
  else less := x.seq < y.seq
end;

procedure swap(var x, y: item);
var t: item;
begin
  t := x; x := y; y := t
end;

procedure quicksort(var t: table; lo, hi: integer);
var
  i, j: integer;
  pivot: item;
begin
  i := lo; j := hi;
  pivot := t[(lo + hi) div 2];
  repeat
    while less(t[i], pivot) do i := i + 1;
    while less(pivot, t[j]) do j := j - 1;
    if i <= j then begin
      swap(t[i], t[j]);
      i := i + 1; j := j - 1
    end
  until i > j;
  if lo < j then quicksort(t, lo, j);
  if i < hi then quicksort(t, i, hi)
end;

procedure heapsort(var t: table; count: integer);
var
  k, last: integer;

  procedure sift(root, bottom: integer);
  var
    child: integer;
    done: boolean;
  begin
    done := false;
    while (root * 2 <= bottom) and not done do begin
      child := root * 2;
      if child < bottom then
        if less(t[child], t[child + 1]) then child := child + 1;
      if less(t[root], t[child]) then begin
        swap(t[root], t[child]);
        root := child
      end else
        done := true
    end
  end;

begin
  for k := count div 2 downto 1 do sift(k, count);
  for last := count downto 2 do begin
    swap(t[1], t[last]);
    sift(1, last - 1)
  end
end;

procedure mergesort(var t: table; lo, hi: integer);
var
  tmp: table;

  procedure msort(l, h: integer);
  var
    m, p, q, k: integer;
  begin
    if l < h then begin
      m := (l + h) div 2;
      msort(l, m);
      msort(m + 1, h);
      p := l; q := m + 1; k := l;
      while (p <= m) and (q <= h) do begin
        if less(t[q], t[p]) then begin tmp[k] := t[q]; q := q + 1 end
        else begin tmp[k] := t[p]; p := p + 1 end;
        k := k + 1
      end;
      while p <= m do begin tmp[k] := t[p]; p := p + 1; k := k + 1 end;
      while q <= h do begin tmp[k] := t[q]; q := q + 1; k := k + 1 end;
      for k := l to h do t[k] := tmp[k]
    end
  end;

begin
  msort(lo, hi)
end;

function sorted(var t: table): boolean;
var i: integer; ok: boolean;
begin
  ok := true;
  for i := 1 to n - 1 do
    if less(t[i + 1], t[i]) then ok := false;
  sorted := ok
end;

function same(var x, y: table): boolean;
var i: integer; ok: boolean;
begin
  ok := true;
  for i := 1 to n do
    if (x[i].key <> y[i].key) or (x[i].seq <> y[i].seq) or (x[i].tag <> y[i].tag) then
      ok := false;
  same := ok
end;

procedure fill(var t: table);
var i, j: integer;
begin
  for i := 1 to n do begin
    t[i].key := rnd(50);
    t[i].seq := i;
    for j := 1 to 8 do t[i].tag[j] := chr(ord('a') + (t[i].key + j) mod 26)
  end
end;

begin
  fails := 0; seed := 42; comparisons := 0;
  fill(orig);
  a := orig;
  quicksort(a, 1, n);
  check(sorted(a), 'quick   ');
  b := orig;
  heapsort(b, n);
  check(sorted(b), 'heap    ');
  check(same(a, b), 'qh same ');
  b := orig;
  mergesort(b, 1, n);
  check(sorted(b), 'merge   ');
  check(same(a, b), 'qm same ');
  check(a[1].key = 0, 'min key ');
  check(a[n].key = 49, 'max key ');
  for i := 1 to 5 do
    writeln(a[i].key:4, a[i].seq:5, ' ', a[i].tag, '|', a[i].tag:10, '|', a[i].tag:3, '|');
  check(comparisons > 0, 'counted ');
  if fails = 0 then writeln('all passed') else writeln(fails:1, ' failed')
end.
