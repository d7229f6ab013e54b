program confok(output);
{ A conformant array parameter used within its bounds, passed on to a
  schema of a wider bound type. }
type index = 1..10;
var v: array [2..5] of integer;
  i: integer;
function sum(var a: array [lo..hi: integer] of integer): integer;
var i, s: integer;
begin
  s := 0;
  for i := lo to hi do s := s + a[i];
  sum := s
end;
function pass(var b: array [l..h: index] of integer): integer;
begin
  pass := sum(b)
end;
begin
  for i := 2 to 5 do v[i] := i - 1;
  writeln(pass(v):1)
end.
