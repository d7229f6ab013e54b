program vararray(output);
{ 6.5.3.3: a field of the inactive variant of one component of an array
  of variant records, in a loop. }
type kind = (num, name);
  entry = record
    case k: kind of
      num: (n: integer);
      name: (s: packed array [1..3] of char)
  end;
var t: array [1..4] of entry;
  i, sum: integer;
begin
  for i := 1 to 4 do begin t[i].k := num; t[i].n := i end;
  t[3].k := name;
  t[3].s := 'abc';
  sum := 0;
  writeln('before');
  for i := 1 to 4 do sum := sum + t[i].n;
  writeln('not detected')
end.
