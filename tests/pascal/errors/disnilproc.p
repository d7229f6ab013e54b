program disnilproc(output);
{ 6.6.5.3: a routine that frees a list disposes its nil end too. }
type ref = ^cell;
  cell = record key: integer; next: ref end;
var head: ref;
procedure free(p: ref);
var q: ref;
  n: integer;
begin
  for n := 1 to 2 do begin
    if p <> nil then q := p^.next else q := nil;
    dispose(p);
    p := q
  end
end;
begin
  new(head);
  head^.key := 1;
  head^.next := nil;
  writeln('before');
  free(head)
end.
