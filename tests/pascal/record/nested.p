program nested(output);
{ A record type given inline in another, arrays of records in records,
  a field named like a variable outside. }
var x: integer;
  r: record
    x: integer;
    inner: record x, y: char end;
    list: array[1..2] of record n: integer; s: packed array[1..2] of char end
  end;
begin
  x := 1; r.x := 2; r.inner.x := 'a'; r.inner.y := 'b';
  r.list[1].n := 10; r.list[1].s := 'hi'; r.list[2] := r.list[1]; r.list[2].n := 20;
  writeln(x:1, ' ', r.x:1, ' ', r.inner.x, r.inner.y, ' ', r.list[1].n:1, r.list[1].s, ' ', r.list[2].n:1, r.list[2].s)
end.
