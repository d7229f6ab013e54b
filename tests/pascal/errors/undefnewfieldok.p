program undefnewfieldok(output);
{ The same, with the field assigned after new. }
type ref = ^cell;
  cell = record key: integer; next: ref end;
var head: ref;
begin
  new(head);
  head^.next := nil;
  head^.key := 0;
  if head^.key = 0 then
    writeln('zero')
end.
