program untaggedgone(output);
{ A variant part without a tag field: a field of another variant written
  makes the variant written before inactive, also its fields that the new
  one does not overlap. }
var cell: record
    case boolean of
      true: (i: integer);
      false: (a, b: integer)
  end;
begin
  cell.a := 1; cell.b := 2;
  writeln(cell.a + cell.b);
  cell.i := 3;
  writeln(cell.i);
  writeln('before');
  writeln(cell.b)
end.
