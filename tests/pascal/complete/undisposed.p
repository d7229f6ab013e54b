program undisposed(output);
{ A pointer that was never assigned, disposed. }
type link = ^integer;
var p: link;
begin
  writeln('before');
  dispose(p);
  writeln('not detected')
end.
