program undisposedok(output);
{ The same, with the pointer made by new. }
type link = ^integer;
var p: link;
begin
  new(p);
  p^ := 3;
  writeln(p^);
  dispose(p)
end.
