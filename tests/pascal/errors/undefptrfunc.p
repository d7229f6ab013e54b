program undefptrfunc(output);
{ 6.7.1: a function returns a local pointer it never assigned. }
type ref = ^integer;
var p: ref;
function make: ref;
var q: ref;
begin
  make := q
end;
begin
  writeln('before');
  p := make;
  writeln(p^:1);
  writeln('not detected')
end.
