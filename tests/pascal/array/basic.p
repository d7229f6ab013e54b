program basic(output);
{ One-dimensional arrays: any bounds, assignment of whole arrays, value
  parameters copied, var parameters shared. }
type vec = array[-2..2] of integer;
var a, b: vec; i: integer;
procedure bump(v: vec; var w: vec);
var k: integer;
begin
  for k := -2 to 2 do begin v[k] := v[k] + 100; w[k] := w[k] + 1 end;
  writeln(v[-2]:1, ' ', v[2]:1)
end;
begin
  for i := -2 to 2 do a[i] := i * i;
  b := a;
  a[0] := 9;
  for i := -2 to 2 do write(a[i]:2);
  writeln;
  for i := -2 to 2 do write(b[i]:2);
  writeln;
  bump(a, b);
  for i := -2 to 2 do write(a[i]:2);
  writeln;
  for i := -2 to 2 do write(b[i]:2);
  writeln
end.
