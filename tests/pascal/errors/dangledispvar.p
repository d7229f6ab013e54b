program dangledispvar(output);
{ 6.6.5.3: a pointer variable parameter disposed by the routine: the
  caller's pointer is undefined. }
type ref = ^integer;
var p: ref;
procedure drop(var q: ref);
begin
  dispose(q)
end;
begin
  new(p);
  drop(p);
  writeln('before');
  dispose(p);
  writeln('not detected')
end.
