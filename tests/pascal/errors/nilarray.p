program nilarray(output);
{ 6.5.4: an array of pointers, one nil, dereferenced in a loop. }
var a: array [1..3] of ^integer;
  i, s: integer;
begin
  for i := 1 to 3 do new(a[i]);
  for i := 1 to 3 do a[i]^ := i;
  a[2] := nil;
  s := 0;
  writeln('before');
  for i := 1 to 3 do s := s + a[i]^;
  writeln('not detected')
end.
