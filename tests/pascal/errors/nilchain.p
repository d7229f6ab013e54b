program nilchain(output);
{ 6.5.4: a chain of links followed one step too far. }
type ref = ^cell;
  cell = record key: integer; next: ref end;
var p: ref;
begin
  new(p);
  p^.key := 1;
  new(p^.next);
  p^.next^.key := 2;
  p^.next^.next := nil;
  writeln('before');
  writeln(p^.next^.next^.key:1);
  writeln('not detected')
end.
