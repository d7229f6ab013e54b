program multi(output);
{ array[a, b] of T is array[a] of array[b] of T: both ways of indexing,
  rows assigned as wholes. }
type row = array[1..3] of integer;
  grid = array[1..2] of row;
  grid2 = array[1..2, 1..3] of integer;
  cube = array[0..1, 0..1, 0..1] of char;
var g: grid; h: grid2; r: row; c: cube; i, j, k: integer;
begin
  for i := 1 to 2 do for j := 1 to 3 do begin g[i, j] := 10 * i + j; h[i][j] := g[i][j] + 100 end;
  writeln(g[1][2]:1, ' ', g[2, 3]:1, ' ', h[2, 1]:1, ' ', h[1][3]:1);
  r := g[2]; writeln(r[1]:1, ' ', r[3]:1);
  g[1] := r; writeln(g[1, 1]:1);
  h[1] := h[2]; writeln(h[1, 2]:1);
  for i := 0 to 1 do for j := 0 to 1 do for k := 0 to 1 do c[i, j, k] := chr(ord('a') + 4 * i + 2 * j + k);
  for i := 0 to 1 do for j := 0 to 1 do for k := 0 to 1 do write(c[i][j, k]);
  writeln
end.
