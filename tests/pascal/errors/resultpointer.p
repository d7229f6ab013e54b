program resultpointer(output);
{ 6.6.2: a pointer function that finds nothing returns without a result. }
type ref = ^cell;
  cell = record key: integer; next: ref end;
var head: ref;
function find(k: integer): ref;
var p: ref;
begin
  p := head;
  while p <> nil do begin
    if p^.key = k then find := p;
    p := p^.next
  end
end;
begin
  new(head);
  head^.key := 1;
  head^.next := nil;
  writeln('before');
  if find(2) = nil then writeln('none');
  writeln('not detected')
end.
