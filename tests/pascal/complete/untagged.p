program untagged(output);
{ A variant part without a tag field: the field of another variant than the
  one last assigned, read. }
var cell: record
    case boolean of
      true: (i: integer);
      false: (r: real)
  end;
begin
  cell.i := 1;
  writeln(cell.i);
  writeln('before');
  writeln(cell.r)
end.
