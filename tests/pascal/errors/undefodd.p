program undefodd(output);
{ 6.7.1: an undefined field of a variable made by new given to odd. }
type ref = ^rec;
  rec = record n: integer end;
var p: ref;
begin
  new(p);
  writeln('before');
  if odd(p^.n) then writeln('odd');
  writeln('not detected')
end.
