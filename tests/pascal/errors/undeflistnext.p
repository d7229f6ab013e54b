program undeflistnext(output);
{ 6.7.1: walking a list whose last link was never assigned: the link is
  read undefined. }
type ref = ^cell;
  cell = record key: integer; next: ref end;
var head, p: ref;
  i: integer;
begin
  head := nil;
  for i := 1 to 3 do begin
    new(p); p^.key := i;
    if i > 1 then p^.next := head;
    head := p
  end;
  writeln('before');
  while p <> nil do
    p := p^.next;
  writeln('not detected')
end.
