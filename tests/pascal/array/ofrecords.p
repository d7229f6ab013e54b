program ofrecords(output);
{ Arrays of records and records holding arrays, selected in turn. }
type item = record key: integer; tags: array[1..3] of char end;
  table = record n: integer; items: array[1..4] of item end;
var t: table; i, j: integer;
begin
  t.n := 4;
  for i := 1 to t.n do
  begin
    t.items[i].key := i * 11;
    for j := 1 to 3 do t.items[i].tags[j] := chr(ord('a') + i + j - 2)
  end;
  for i := 1 to t.n do
  begin
    write(t.items[i].key:3, ' ');
    for j := 1 to 3 do write(t.items[i].tags[j]);
    writeln
  end;
  t.items[1] := t.items[4];
  writeln(t.items[1].key:1, ' ', t.items[1].tags[3])
end.
