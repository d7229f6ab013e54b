program sieve(output);
{ A prime sieve: the primes below n by the sieve of Eratosthenes, counted,
  many times; the same algorithm as sieve.c. }
const n = 1000000; rounds = 60;
var flags: array[0..n] of boolean; i, j, round, count, last: integer;
begin
  count := 0; last := 0;
  for round := 1 to rounds do
  begin
    for i := 0 to n do flags[i] := true;
    flags[0] := false; flags[1] := false;
    i := 2;
    while i * i <= n do
    begin
      if flags[i] then
      begin
        j := i * i;
        while j <= n do begin flags[j] := false; j := j + i end
      end;
      i := i + 1
    end;
    for i := 0 to n do
      if flags[i] then begin count := count + 1; last := i end
  end;
  writeln('checksum ', count:1, ' ', last:1)
end.
