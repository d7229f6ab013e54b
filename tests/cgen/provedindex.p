program provedindex(output);
{ indexes that the statements before them prove outside their arrays:
  errors when executed, whose values gcc sees when the checks are off; it
  takes the C without a warning all the same (compiled only: the program
  stops at the first) }
type letters = 'c'..'g'; small = 1..5;
var a: array [letters] of real; b: array [small] of integer; c: char; i, k: integer;
begin
  c := chr(1); i := 100;
  a['c'] := 1.5;
  for k := 1 to 5 do b[k] := k;
  writeln(a[c]:1:1, b[i]:1);
  a[c] := 2.5; b[i] := 3;
  for k := 1 to 10 do b[k] := 0
end.
