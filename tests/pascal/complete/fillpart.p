program fillpart(output);
{ A loop over part of the index range leaves the other components
  undefined. }
var a: array [1..5] of integer; i, s: integer;
begin
  for i := 2 to 5 do a[i] := i;
  s := 0;
  for i := 2 to 5 do s := s + a[i];
  writeln(s);
  writeln('before');
  writeln(a[1])
end.
