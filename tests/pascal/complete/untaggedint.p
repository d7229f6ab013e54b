program untaggedint(output);
{ A variant part without a tag field: an integer field of another variant
  than the one last assigned, read; only a subrange of integer shows its
  value through an integer field over it. }
var cell: record
    case boolean of
      true: (count: integer);
      false: (total: integer)
  end;
begin
  cell.count := 1;
  writeln(cell.count);
  writeln('before');
  writeln(cell.total)
end.
