program disnilok(output);
{ A routine that frees a list and stops at its nil end. }
type ref = ^cell;
  cell = record key: integer; next: ref end;
var head, p: ref;
  i: integer;
procedure free(p: ref);
var q: ref;
begin
  while p <> nil do begin
    q := p^.next;
    dispose(p);
    p := q
  end
end;
begin
  head := nil;
  for i := 1 to 3 do begin new(p); p^.key := i; p^.next := head; head := p end;
  free(head);
  writeln('done')
end.
