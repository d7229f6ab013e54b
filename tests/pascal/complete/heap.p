program heap(output);
{ A field of a variable made by new that was never assigned. }
type link = ^node;
  node = record a, b: integer; next: link end;
var p: link;
begin
  new(p);
  p^.a := 1;
  p^.next := nil;
  writeln(p^.a);
  writeln('before');
  writeln(p^.b)
end.
