program vartagunset(output);
{ 6.5.3.3: no variant is active while the tag field is undefined; a field
  of a record of a global array read. }
type kind = (a, b);
  rec = record
    case k: kind of
      a: (x: integer);
      b: (y: boolean)
  end;
var t: array [1..2] of rec;
begin
  t[1].k := a;
  t[1].x := 1;
  writeln('before');
  t[2].x := 2;
  writeln('not detected')
end.
