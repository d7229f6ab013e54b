program disposedroutineok(output);
{ A routine disposes the variable of a global pointer and gives the
  pointer nil. }
var p: ^integer;
procedure drop;
begin
  dispose(p);
  p := nil
end;
begin
  new(p);
  drop;
  if p = nil then writeln('nil')
end.
