program varparam(output);
{ A variable parameter read in the routine, its actual undefined. }
var a, b: integer;
procedure add(var x: integer; y: integer);
begin
  x := x + y
end;
begin
  b := 1;
  writeln('before');
  add(a, b);
  writeln('not detected')
end.
