program heapok(output);
{ The same, with every field assigned; a variable made by new in the memory
  of one disposed is undefined again. }
type link = ^node;
  node = record a, b: integer; next: link end;
var p: link;
  i: integer;
begin
  for i := 1 to 3 do begin
    new(p);
    p^.a := i;
    p^.b := 2 * i;
    p^.next := nil;
    writeln(p^.a, p^.b);
    dispose(p)
  end
end.
