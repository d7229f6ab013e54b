program untaggedgoneok(output);
{ A variant part without a tag field: each variant written whole before
  its fields are read, in turn, in a loop and through a with statement;
  a field of one assigned the value of the other's. }
var cell: record
    n: integer;
    case boolean of
      true: (i: integer);
      false: (a, b: integer; s: set of 0..9)
  end;
  k: integer;
begin
  cell.n := 0;
  for k := 1 to 3 do begin
    cell.a := k; cell.b := 2 * k; cell.s := [k];
    write(cell.a + cell.b:3, k in cell.s);
    with cell do begin i := 10 * k; n := n + 1; write(i:4) end;
    cell.a := cell.i + 1;
    writeln(cell.a:4, cell.n:2)
  end
end.
