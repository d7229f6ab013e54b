program pointers(output);
{ A pointer that was never assigned, dereferenced. }
type link = ^integer;
var p, q: link;
begin
  new(q);
  q^ := 1;
  writeln('before');
  p^ := q^;
  writeln('not detected')
end.
