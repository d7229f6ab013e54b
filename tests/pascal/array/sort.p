program sort(output);
{ A small insertion sort and a binary search, with computed indexes. }
const n = 10;
type list = array[1..n] of integer;
var a: list; i, j, t, lo, hi, mid, key: integer; found, going: boolean;
begin
  a[1] := 42; a[2] := 7; a[3] := 19; a[4] := -3; a[5] := 88;
  a[6] := 0; a[7] := 19; a[8] := 56; a[9] := 1; a[10] := 23;
  for i := 2 to n do
  begin
    t := a[i]; j := i - 1; going := true;
    { no a[0]: both operands of and may be evaluated }
    while going do
      if j < 1 then going := false
      else if t < a[j] then begin a[j + 1] := a[j]; j := j - 1 end
      else going := false;
    a[j + 1] := t
  end;
  for i := 1 to n do write(a[i]:4);
  writeln;
  key := 23; lo := 1; hi := n; found := false;
  while (lo <= hi) and not found do
  begin
    mid := (lo + hi) div 2;
    if a[mid] = key then found := true
    else if a[mid] < key then lo := mid + 1
    else hi := mid - 1
  end;
  writeln(found:5, ' ', mid:1)
end.
