program idxnested(output);
{ 6.5.3.2: an index of the second dimension too large, in a nested
  function. }
type matrix = array [1..3, 1..3] of integer;
var m: matrix;
  i, j: integer;
function trace: integer;
var i, s: integer;
  function at(r, c: integer): integer;
  begin
    at := m[r, c + 1]
  end;
begin
  s := 0;
  for i := 1 to 3 do s := s + at(i, i);
  trace := s
end;
begin
  for i := 1 to 3 do for j := 1 to 3 do m[i, j] := i * j;
  writeln('before');
  writeln(trace:1)
end.
