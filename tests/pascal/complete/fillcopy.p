program fillcopy(output);
{ An array assigned throughout, then assigned as a whole from one that
  is not: it takes the undefined components with it. }
var a, b: array [1..3] of integer; i: integer;
begin
  for i := 1 to 3 do a[i] := i;
  b[1] := 10;
  writeln(a[3]);
  a := b;
  writeln(a[1]);
  writeln('before');
  writeln(a[2])
end.
