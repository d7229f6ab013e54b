{opts -x -n +m +f +h}
program options(output);
var i, n: integer; a: array [1..10] of integer;
begin
  n := 0;
  for i := 1 to 10 do begin a[i] := i * i; n := n + a[i] end;
  writeln(n) { a comment *) merged }
end.
