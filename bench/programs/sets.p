program sets(output);
{ Sets: unions, intersections, differences and membership over a set of 0..255. }
type small = 0..255; bits = set of small;
var a, b, c: bits; i, j, k, count: integer;
begin
  count := 0;
  for i := 1 to 1200000 do
  begin
    j := i mod 256; k := (i * 7) mod 256;
    a := [j, k, (j + k) mod 256];
    b := [0..j] - [k..255];
    c := (a + b) * [10..200];
    if j in c then count := count + 1;
    if c <= b then count := count + 2;
    if k in (a - b) then count := count + 3;
    c := c + [i mod 100];
    if c = a then count := count + 5
  end;
  writeln('checksum ', count:1)
end.
