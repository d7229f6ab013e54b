program idxfunc(output);
{ 6.5.3.2: an index out of range read in a function that searches an
  array without a sentinel. }
var a: array [1..5] of integer;
  i: integer;
function find(x: integer): integer;
var j: integer;
begin
  j := 1;
  while a[j] <> x do j := j + 1;
  find := j
end;
begin
  for i := 1 to 5 do a[i] := i * i;
  writeln(find(16):1);
  writeln('before');
  writeln(find(17):1)
end.
