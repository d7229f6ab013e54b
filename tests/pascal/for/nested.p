program nested(output);
{ Loops nested with bounds from the outer control variable; a local
  variable of a routine as the control variable. }
var i, j, n: integer;
procedure triangle(m: integer);
var k, l: integer;
begin
  for k := 1 to m do begin for l := 1 to k do write('*'); writeln end
end;
begin
  n := 0;
  for i := 1 to 10 do for j := i to 10 do n := n + 1;
  writeln(n:1);
  triangle(3)
end.
