program unexecuted(output);
{ Constants outside the range they must lie in, in statements that are
  never executed: no error, since an error occurs only when executed. }
type small = 1..10;
var a: array[1..10] of integer; s: small; c: 'a'..'f'; e: set of 0..10;
  i, n: integer; b: boolean;
procedure take(x: small); begin writeln('take ', x:1) end;
begin
  n := 0; b := n > 0;
  if b then a[11] := 0;
  if b then s := 11;
  if b then c := 'z';
  if b then e := [20];
  if b then take(0);
  if b then for s := 1 to 11 do n := n + 1;
  while b do i := a[0];
  for i := 1 to 10 do a[i] := i * i;
  s := 10; c := 'f'; e := [10]; take(s);
  writeln(a[10]:1, ' ', s:1, ' ', c, ' ', 10 in e, ' ', n:1)
end.
