program disvarparamok(output);
{ The same routine; the variable disposed after the routine ends. }
type ref = ^integer;
var p: ref;
procedure twice(var n: integer);
begin
  n := n * 2
end;
begin
  new(p);
  p^ := 3;
  twice(p^);
  writeln(p^:1);
  dispose(p)
end.
