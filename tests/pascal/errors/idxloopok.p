program idxloopok(output);
{ The same loop stopping at the end. }
var a: array [1..10] of integer;
  i: integer;
begin
  i := 0;
  while i < 10 do begin
    i := i + 1;
    a[i] := i
  end;
  writeln(a[10]:1)
end.
