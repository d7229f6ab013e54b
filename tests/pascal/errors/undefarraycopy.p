program undefarraycopy(output);
{ 6.7.1: an array passed by value with one component undefined, which the
  routine reads. }
type vec = array [1..4] of integer;
var v: vec;
function total(w: vec): integer;
var i, s: integer;
begin
  s := 0;
  for i := 1 to 4 do s := s + w[i];
  total := s
end;
begin
  v[1] := 1; v[2] := 2; v[4] := 4;
  writeln('before');
  writeln(total(v):1)
end.
