program undefarraycopyok(output);
{ An array with an undefined component passed by value; the routine reads
  only the defined ones. }
type vec = array [1..4] of integer;
var v: vec;
function first2(w: vec): integer;
begin
  first2 := w[1] + w[2]
end;
begin
  v[1] := 1; v[2] := 2; v[4] := 4;
  writeln(first2(v):1)
end.
