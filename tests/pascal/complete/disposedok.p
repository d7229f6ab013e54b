program disposedok(output);
{ A pointer given to dispose and assigned again; a list given back node by
  node, each pointer taken before its node goes. }
type link = ^node;
  node = record v: integer; next: link end;
var p, q: link; i: integer;
begin
  new(p); p^.v := 1; p^.next := nil; writeln(p^.v);
  dispose(p);
  p := nil;
  if p = nil then writeln('nil');
  for i := 1 to 3 do begin new(q); q^.v := i; q^.next := p; p := q end;
  while p <> nil do begin q := p^.next; write(p^.v:2); dispose(p); p := q end;
  writeln
end.
