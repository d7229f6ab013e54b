program pointerless(output);
{ < between two pointers: pointers have = and <> only (ISO 7185 6.7.2.5). }
type link = ^integer;
var p, q: link;
begin
  new(p); new(q);
  if p < q then writeln('less')
end.
