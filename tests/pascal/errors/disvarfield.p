program disvarfield(output);
{ 6.6.5.3: dispose while a component of an array field of the variable is
  a variable parameter of a routine two calls out. }
type ref = ^rec;
  rec = record v: array [1..3] of integer end;
var p: ref;
procedure release;
begin
  writeln('before');
  dispose(p)
end;
procedure work(var x: integer);
begin
  x := 0;
  release
end;
begin
  new(p);
  work(p^.v[2]);
  writeln('not detected')
end.
