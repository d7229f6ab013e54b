program sort(output);
{ Sorting: an array of integers sorted by quicksort, checked and sorted
  again from a new shuffle, many times. }
const n = 500000; rounds = 12;
type vector = array[1..n] of integer;
var a: vector; i, round, seed, s, bad: integer;

procedure quicksort(lo, hi: integer);
var i, j, pivot, t: integer;
begin
  while lo < hi do
  begin
    i := lo; j := hi; pivot := a[(lo + hi) div 2];
    repeat
      while a[i] < pivot do i := i + 1;
      while pivot < a[j] do j := j - 1;
      if i <= j then
      begin t := a[i]; a[i] := a[j]; a[j] := t; i := i + 1; j := j - 1 end
    until i > j;
    { the smaller part by recursion, the larger by the loop }
    if j - lo < hi - i then begin quicksort(lo, j); lo := i end
    else begin quicksort(i, hi); hi := j end
  end
end;

begin
  seed := 2024; s := 0; bad := 0;
  for round := 1 to rounds do
  begin
    for i := 1 to n do
    begin
      seed := (seed * 1103515245 + 12345) mod 2147483648;
      a[i] := seed div 16 mod 1000000
    end;
    quicksort(1, n);
    for i := 2 to n do if a[i - 1] > a[i] then bad := bad + 1;
    for i := 1 to n div 1000 do s := (s + a[i * 1000] * i) mod 1000003
  end;
  writeln('checksum ', s:1, ' ', bad:1)
end.
