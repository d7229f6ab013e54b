program arrays(output);
{ Arrays: a sieve of primes, repeated, and an integer matrix product. }
const n = 2000000; m = 300;
type matrix = array[1..m, 1..m] of integer;
var sieve: array[2..n] of boolean; a, b, c: matrix;
  i, j, k, round, count, s: integer;
begin
  count := 0;
  for round := 1 to 30 do
  begin
    for i := 2 to n do sieve[i] := true;
    i := 2;
    while i * i <= n do
    begin
      if sieve[i] then begin j := i * i; while j <= n do begin sieve[j] := false; j := j + i end end;
      i := i + 1
    end;
    for i := 2 to n do if sieve[i] then count := count + 1
  end;
  for i := 1 to m do for j := 1 to m do begin a[i, j] := (i + j) mod 7; b[i, j] := (i * j) mod 5 end;
  for i := 1 to m do
    for j := 1 to m do
    begin
      s := 0;
      for k := 1 to m do s := s + a[i, k] * b[k, j];
      c[i, j] := s
    end;
  s := 0;
  for i := 1 to m do for j := 1 to m do s := (s + c[i, j] * (i mod 3 + 1)) mod 1000003;
  writeln('checksum ', count:1, ' ', s:1)
end.
