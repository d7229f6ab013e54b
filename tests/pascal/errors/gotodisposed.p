program gotodisposed(output);
{ 6.6.5.3: a goto within a routine leaves the variable parameter active:
  dispose of its variable is still the error. }
label 1;
var p: ^integer;
procedure work(var n: integer);
label 5;
begin
  n := 1;
  goto 5;
  n := 2;
5:
  writeln('before');
  dispose(p);
  writeln('not detected')
end;
begin
  new(p);
  work(p^);
1:
end.
