program conformant(output);
{ An element of a conformant array parameter that was never assigned. }
type vector = array [1..4] of integer;
var v: vector;
function sum(var a: array [lo..hi: integer] of integer): integer;
var i, s: integer;
begin
  s := 0;
  for i := lo to hi do s := s + a[i];
  sum := s
end;
begin
  v[1] := 1; v[2] := 2; v[4] := 4;
  writeln('before');
  writeln(sum(v))
end.
