program undefloop(output);
{ 6.7.1: a sum over an array, one component of which was skipped. }
var a: array [1..10] of integer;
  i, s: integer;
begin
  for i := 1 to 10 do
    if i <> 7 then a[i] := i;
  s := 0;
  writeln('before');
  i := 1;
  repeat
    s := s + a[i];
    i := i + 1
  until i > 10;
  writeln('not detected', s)
end.
