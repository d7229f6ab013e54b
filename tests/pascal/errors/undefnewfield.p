program undefnewfield(output);
{ 6.6.5.3, 6.7.1: the fields of a variable made by new are undefined. }
type ref = ^cell;
  cell = record key: integer; next: ref end;
var head: ref;
begin
  new(head);
  head^.next := nil;
  writeln('before');
  if head^.key = 0 then
    writeln('zero');
  writeln('not detected')
end.
