program undefpointervar(output);
{ 6.7.1: an undefined pointer assigned to another. }
type ref = ^integer;
var p, q: ref;
begin
  writeln('before');
  q := p;
  writeln('not detected')
end.
