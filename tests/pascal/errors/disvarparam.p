program disvarparam(output);
{ 6.6.5.3: dispose of a variable while it is the actual variable of a
  variable parameter of the active routine. }
type ref = ^integer;
var p: ref;
procedure twice(var n: integer);
begin
  n := n * 2;
  writeln('before');
  dispose(p);
  writeln('not detected')
end;
begin
  new(p);
  p^ := 3;
  twice(p^)
end.
