program varparamok(output);
{ A variable parameter that the routine assigns before it reads it; an
  element of an array passed, and one field of a record. }
var a, b: integer;
  v: array [1..2] of integer;
  r: record f, g: integer end;
procedure put(var x: integer; y: integer);
begin
  x := y;
  x := x + 1
end;
begin
  b := 1;
  put(a, b);
  put(v[2], a);
  put(r.g, v[2]);
  writeln(a, v[2], r.g)
end.
