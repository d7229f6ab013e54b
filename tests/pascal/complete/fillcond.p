program fillcond(output);
{ A loop over the whole index range that assigns only some of the
  components. }
var a: array [1..4, 1..3] of char; i, j: integer;
begin
  for i := 1 to 4 do
    for j := 1 to 3 do
      if odd(i + j) then a[i, j] := 'x';
  writeln(a[1, 2]);
  writeln('before');
  writeln(a[2, 2])
end.
