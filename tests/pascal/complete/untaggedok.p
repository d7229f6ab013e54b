program untaggedok(output);
{ The same, each field read after its own assignment; a field of a
  subrange of integer shows its value through an integer field over it. }
type small = 0..1000;
  view = (asint, asreal, assmall);
var cell: record
    case view of
      asint: (i: integer);
      asreal: (r: real);
      assmall: (s: small)
  end;
begin
  cell.i := 1;
  writeln(cell.i);
  cell.r := 2.5;
  writeln(cell.r:4:1);
  cell.s := 3;
  writeln(cell.i);
  cell.i := 4;
  writeln(cell.s)
end.
