program ptrparamundef(output);
{ 6.6.3.2: an undefined pointer given as a value parameter. }
type ref = ^integer;
var p: ref;
procedure show(q: ref);
begin
  if q <> nil then writeln(q^:1)
end;
begin
  writeln('before');
  show(p);
  writeln('not detected')
end.
