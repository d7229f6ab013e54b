program undefptrvar(output);
{ 6.5.4: an undefined pointer, given as a variable parameter,
  dereferenced by the routine. }
type ref = ^integer;
var p: ref;
procedure show(var q: ref);
begin
  writeln(q^:1)
end;
begin
  writeln('before');
  show(p);
  writeln('not detected')
end.
