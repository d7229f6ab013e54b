program ptrfwd(output);
{ A pointer type may name a type defined later in the same part, and two
  record types may point to each other. }
type
  link = ^node;
  other = ^pair;
  node = record value: integer; next: link; partner: other end;
  pair = record left, right: link end;
var a, b: link; p: other;
begin
  new(a); new(b); new(p);
  a^.value := 1; a^.next := b; b^.value := 2; b^.next := nil;
  p^.left := a; p^.right := b; a^.partner := p; b^.partner := p;
  writeln(a^.next^.value:1, ' ', a^.partner^.right^.value:1, ' ', b^.partner^.left^.next^.value:1);
  writeln(b^.next = nil:5, ' ', a^.partner = b^.partner:5)
end.
