program usedfield(output);
{ dispose of a variable while a field of it is the variable parameter of an
  active routine, which the routine passes on. }
type link = ^node;
  node = record v: integer; next: link end;
var p: link;
procedure drop(var i: integer);
begin
  writeln('before');
  dispose(p)
end;
procedure bump(var i: integer);
begin
  i := i + 1;
  drop(i)
end;
begin
  new(p);
  p^.v := 1;
  bump(p^.v);
  writeln('not detected')
end.
