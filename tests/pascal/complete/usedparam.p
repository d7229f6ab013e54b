program usedparam(output);
{ dispose of a variable while it is the variable parameter of an active
  routine. }
type link = ^node;
  node = record v: integer; next: link end;
var p: link;
procedure bump(var n: node);
begin
  n.v := n.v + 1;
  writeln('before');
  dispose(p);
  writeln('not detected')
end;
begin
  new(p);
  p^.v := 1;
  p^.next := nil;
  bump(p^)
end.
