program ptrundeflocal(output);
{ 6.5.4: a local pointer of a routine, never assigned, assigned through. }
type rec = record a: integer end;
procedure fill;
var p: ^rec;
begin
  writeln('before');
  p^.a := 3;
  writeln('not detected')
end;
begin
  fill
end.
