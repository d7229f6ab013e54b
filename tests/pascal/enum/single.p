program single(output);
{ An enumeration of one value, and of many. }
type one = (only);
  many = (a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, b0, b1, b2, b3, b4, b5, b6, b7, b8, b9);
var o: one; m: many; n: integer;
begin
  o := only; writeln(ord(o):1);
  n := 0;
  for m := a0 to b9 do n := n + ord(m);
  writeln(n:1, ' ', ord(b9):1)
end.
