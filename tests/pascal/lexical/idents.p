program idents(output);
{ Letters are the same in either case; every character of a name counts. }
var Count, abcdefghijklmnopqrstuvwxyz1, abcdefghijklmnopqrstuvwxyz2: integer;
  x1, X2, x12: integer;
begin
  count := 3;
  writeln(COUNT:1, ' ', CoUnT:1);
  abcdefghijklmnopqrstuvwxyz1 := 10;
  abcdefghijklmnopqrstuvwxyz2 := 20;
  writeln(ABCDEFGHIJKLMNOPQRSTUVWXYZ1:1, ' ', abcdefghijklmnopqrstuvwxyz2:1);
  x1 := 1; x2 := 2; X12 := 12;
  writeln(x1:1, ' ', x2:1, ' ', x12:1)
end.
