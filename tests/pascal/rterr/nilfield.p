program nilfield(output);
{ A field of a record through a nil pointer. }
type link = ^node; node = record v: integer; next: link end;
var p: link;
begin
  new(p); p^.v := 1; p^.next := nil;
  writeln('before');
  writeln(p^.next^.v)
end.
