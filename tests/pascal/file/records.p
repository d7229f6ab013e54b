program records(output);
{ A file of records written through the buffer variable and with write,
  read back field by field through f^ and with read. }
type entry = record key: integer; name: packed array[1..4] of char; weight: real end;
var f: file of entry; e: entry; i: integer;
begin
  rewrite(f);
  for i := 1 to 3 do
  begin
    f^.key := i; f^.name := 'abcd'; f^.name[i] := 'X'; f^.weight := i / 4;
    put(f)
  end;
  e.key := 99; e.name := 'last'; e.weight := 9.5; write(f, e);
  reset(f);
  while not eof(f) do
  begin
    writeln(f^.key:3, ' ', f^.name, f^.weight:6:2);
    get(f)
  end;
  reset(f); get(f); read(f, e); writeln(e.key:1, ' ', e.name)
end.
