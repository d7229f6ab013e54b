program compare(output);
{ A pointer that was never assigned, compared with nil. }
type link = ^integer;
var p: link;
begin
  writeln('before');
  if p = nil then writeln('nil');
  writeln('not detected')
end.
