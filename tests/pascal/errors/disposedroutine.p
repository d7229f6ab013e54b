program disposedroutine(output);
{ 6.6.5.3: a routine disposes the variable of a global pointer, which is
  undefined after it; the pointer compared. }
var p: ^integer;
procedure drop;
begin
  dispose(p)
end;
begin
  new(p);
  p^ := 1;
  drop;
  writeln('before');
  if p <> nil then writeln('still there');
  writeln('not detected')
end.
