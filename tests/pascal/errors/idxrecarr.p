program idxrecarr(output);
{ 6.5.3.2: an index below the bound of an array that is a field of a
  record of an array of records. }
type row = record cells: array [0..3] of char end;
var grid: array [1..2] of row;
  k: integer;
begin
  k := 0;
  grid[1].cells[k] := 'a';
  writeln('before');
  k := k - 1;
  grid[2].cells[k] := 'b';
  writeln('not detected')
end.
