program boolarr(output);
{ A sieve over an array of booleans, packed and unpacked. }
const n = 50;
var sieve: packed array[2..n] of boolean; plain: array[2..n] of boolean; i, j, count: integer;
begin
  for i := 2 to n do sieve[i] := true;
  for i := 2 to n do
    if sieve[i] then
    begin
      j := i * i;
      while j <= n do begin sieve[j] := false; j := j + i end
    end;
  count := 0;
  for i := 2 to n do if sieve[i] then begin write(i:1, ' '); count := count + 1 end;
  writeln;
  for i := 2 to n do plain[i] := sieve[i];
  writeln(count:1, ' ', plain[47]:5, ' ', plain[49]:5)
end.
