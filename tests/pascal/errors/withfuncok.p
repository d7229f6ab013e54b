program withfuncok(output);
{ Nested with statements on a variable parameter and a field of it. }
type inner = record a, b: integer end;
  outer = record i: inner; c: integer end;
var o: outer;
procedure fill(var x: outer);
begin
  with x do begin
    c := 0;
    with i do begin a := 1; b := 2; c := a + b end
  end
end;
begin
  fill(o);
  writeln(o.c:1)
end.
