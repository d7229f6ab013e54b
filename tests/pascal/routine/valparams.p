program valparams(output);
{ Value parameters are copies: arrays, records and sets change only inside. }
type arr = array[1..3] of integer; rec = record n: integer; s: set of 0..9 end;
var a: arr; r: rec; i: integer;
procedure change(x: arr; y: rec; z: integer);
begin
  x[1] := 99; y.n := 99; y.s := []; z := 99;
  writeln(x[1]:1, ' ', y.n:1, ' ', 3 in y.s:5, ' ', z:1)
end;
begin
  for i := 1 to 3 do a[i] := i;
  r.n := 1; r.s := [3]; i := 5;
  change(a, r, i);
  writeln(a[1]:1, ' ', r.n:1, ' ', 3 in r.s:5, ' ', i:1);
  change(a, r, i * 2 + 1)
end.
