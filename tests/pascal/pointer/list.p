program list(output);
{ A linked list built with new, walked, reversed, disposed. }
type link = ^node; node = record value: integer; next: link end;
var head, p, q, r: link; i, sum: integer;
begin
  head := nil;
  for i := 1 to 5 do begin new(p); p^.value := i * i; p^.next := head; head := p end;
  p := head; sum := 0;
  while p <> nil do begin write(p^.value:3); sum := sum + p^.value; p := p^.next end;
  writeln(' =', sum:4);
  p := head; q := nil;
  while p <> nil do begin r := p^.next; p^.next := q; q := p; p := r end;
  head := q;
  p := head;
  while p <> nil do begin write(p^.value:3); p := p^.next end;
  writeln;
  while head <> nil do begin p := head; head := head^.next; dispose(p) end;
  writeln(head = nil:5)
end.
