program undefloopok(output);
{ The same sum with every component assigned. }
var a: array [1..10] of integer;
  i, s: integer;
begin
  for i := 1 to 10 do a[i] := i;
  s := 0;
  i := 1;
  repeat
    s := s + a[i];
    i := i + 1
  until i > 10;
  writeln(s:1)
end.
