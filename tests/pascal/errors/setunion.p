program setunion(output);
{ 6.8.2.2: a union with a member beyond the base type of the variable, in
  a loop over an array. }
var s: set of 0..9;
  v: array [1..3] of integer;
  i: integer;
begin
  v[1] := 3; v[2] := 9; v[3] := 10;
  s := [];
  writeln('before');
  for i := 1 to 3 do
    s := s + [v[i]];
  writeln('not detected')
end.
