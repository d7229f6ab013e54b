program undefvalconf(output);
{ 6.7.1: a value conformant array parameter with an undefined component
  that the routine reads. }
var v: array [1..3] of integer;
function sum(a: array [lo..hi: integer] of integer): integer;
var i, s: integer;
begin
  s := 0;
  for i := lo to hi do s := s + a[i];
  sum := s
end;
begin
  v[1] := 1; v[3] := 3;
  writeln('before');
  writeln(sum(v):1)
end.
