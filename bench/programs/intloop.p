program intloop(output);
{ Integer loops: the lengths of Collatz sequences, summed (every value
  stays below 2^31). }
const limit = 100000; rounds = 25;
var i, n, steps, total, longest, best, round: integer;
begin
  total := 0; longest := 0; best := 0;
  for round := 1 to rounds do
  for i := round to limit do
  begin
    n := i; steps := 0;
    while n <> 1 do
    begin
      if odd(n) then n := 3 * n + 1 else n := n div 2;
      steps := steps + 1
    end;
    total := (total + steps) mod 1000000007;
    if steps > longest then begin longest := steps; best := i end
  end;
  writeln('checksum ', total:1, ' ', best:1, ' ', longest:1)
end.
