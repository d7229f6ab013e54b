program indexconst(output);
{ A constant index outside the array's index range: found when the
  statement is executed. }
var a: array[1..10] of integer;
begin
  writeln('before');
  a[11] := 1;
  writeln(a[1])
end.
