program ptrnillist(output);
{ 6.5.4: a walk along a list that runs past its end. }
type ref = ^cell;
  cell = record key: integer; next: ref end;
var head, p: ref;
  i: integer;
begin
  head := nil;
  for i := 1 to 3 do begin new(p); p^.key := i; p^.next := head; head := p end;
  p := head;
  for i := 1 to 3 do begin write(p^.key:1); if i < 3 then write(' '); p := p^.next end;
  writeln;
  writeln('before');
  writeln(p^.key:1);
  writeln('not detected')
end.
