program undeflistnextok(output);
{ The same list with every link assigned. }
type ref = ^cell;
  cell = record key: integer; next: ref end;
var head, p: ref;
  i: integer;
begin
  head := nil;
  for i := 1 to 3 do begin
    new(p); p^.key := i;
    p^.next := head;
    head := p
  end;
  while p <> nil do begin
    write(p^.key:1);
    if p^.next <> nil then write(' ');
    p := p^.next
  end;
  writeln
end.
