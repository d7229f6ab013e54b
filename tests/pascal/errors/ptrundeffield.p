program ptrundeffield(output);
{ 6.5.4: a link field of a variable made by new, never assigned, followed. }
type ref = ^cell;
  cell = record key: integer; next: ref end;
var p: ref;
begin
  new(p);
  p^.key := 1;
  writeln('before');
  p^.next^.key := 2;
  writeln('not detected')
end.
