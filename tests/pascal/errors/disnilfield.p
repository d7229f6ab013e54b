program disnilfield(output);
{ 6.6.5.3: dispose of the nil link field of the last record of a list. }
type ref = ^cell;
  cell = record key: integer; next: ref end;
var p: ref;
begin
  new(p);
  p^.key := 1;
  p^.next := nil;
  writeln('before');
  dispose(p^.next);
  writeln('not detected')
end.
