program conformantok(output);
{ The same, with every element assigned; a value conformant array too. }
type vector = array [1..4] of integer;
var v: vector;
function sum(var a: array [lo..hi: integer] of integer): integer;
var i, s: integer;
begin
  s := 0;
  for i := lo to hi do s := s + a[i];
  sum := s
end;
function last(a: array [lo..hi: integer] of integer): integer;
begin
  last := a[hi]
end;
begin
  v[1] := 1; v[2] := 2; v[3] := 3; v[4] := 4;
  writeln(sum(v), last(v))
end.
