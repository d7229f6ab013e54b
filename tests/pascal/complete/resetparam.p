program resetparam(output);
{ reset of a file while a component of its buffer variable is the variable
  parameter of an active routine. }
type pair = record a, b: integer end;
var f: file of pair;
procedure fill(var x: integer);
begin
  x := 1;
  writeln('before');
  reset(f)
end;
begin
  rewrite(f);
  fill(f^.a)
end.
