program value(output);
{ A value conformant array: any array of the right component type, its
  bounds seen through the bound identifiers; the array is a copy. }
type short = array[1..3] of integer; long = array[-5..5] of integer;
var s: short; l: long; i: integer;
function total(a: array[lo..hi: integer] of integer): integer;
var k, t: integer;
begin
  t := 0;
  for k := lo to hi do begin t := t + a[k]; a[k] := 0 end;
  write(lo:1, '..', hi:1, ' ');
  total := t
end;
begin
  for i := 1 to 3 do s[i] := i;
  for i := -5 to 5 do l[i] := i * i;
  writeln(total(s):1);
  writeln(total(l):1);
  writeln(s[2]:1, ' ', l[5]:1)
end.
