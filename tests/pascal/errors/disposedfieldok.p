program disposedfieldok(output);
{ Link fields disposed and assigned again, a pointer variable given nil
  after dispose. }
type ref = ^integer;
  slot = record p: ref end;
var t: array [1..3] of slot;
  q: ref;
  i: integer;
begin
  for i := 1 to 3 do new(t[i].p);
  for i := 1 to 3 do begin dispose(t[i].p); t[i].p := nil end;
  new(q);
  dispose(q);
  q := nil;
  if (q = nil) and (t[2].p = nil) then writeln('done')
end.
