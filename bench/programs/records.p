program records(output);
{ Records: an array of records sorted by a key with heapsort, many times. }
const n = 100000; rounds = 48;
type item = record key: integer; weight: real; tag: char end;
var a: array[1..n] of item; t: item; i, r, seed, s: integer;
procedure sift(lo, hi: integer);
var root, child: integer; x: item; done: boolean;
begin
  root := lo; x := a[root]; done := false;
  while not done do
  begin
    child := 2 * root;
    if child > hi then done := true
    else
    begin
      if child < hi then if a[child + 1].key > a[child].key then child := child + 1;
      if a[child].key > x.key then begin a[root] := a[child]; root := child end
      else done := true
    end
  end;
  a[root] := x
end;
begin
  seed := 12345; s := 0;
  for r := 1 to rounds do
  begin
    for i := 1 to n do
    begin
      seed := (seed * 1103 + 12345) mod 1048576;
      a[i].key := seed; a[i].weight := seed / 3; a[i].tag := chr(ord('a') + seed mod 26)
    end;
    for i := n div 2 downto 1 do sift(i, n);
    for i := n downto 2 do begin t := a[1]; a[1] := a[i]; a[i] := t; sift(1, i - 1) end;
    for i := 1 to n div 1000 do s := (s + a[i * 1000].key + ord(a[i * 1000].tag)) mod 1000003
  end;
  writeln('checksum ', s:1, ' ', a[1].key:1, ' ', a[n].key:1)
end.
