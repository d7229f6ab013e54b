program ptrundefwith(output);
{ 6.5.4: a with statement on the variable of an undefined pointer that
  is a component of an array. }
type rec = record a: integer end;
var ps: array [1..3] of ^rec;
begin
  new(ps[1]);
  writeln('before');
  with ps[2]^ do
    a := 1;
  writeln('not detected')
end.
