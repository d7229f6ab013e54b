program bufferok(output);
{ The same, with both fields assigned and the element written; read back,
  the element has all its fields. }
type pair = record a, b: integer end;
var f: file of pair;
begin
  rewrite(f);
  f^.a := 1;
  f^.b := 2;
  put(f);
  reset(f);
  writeln(f^.a, f^.b)
end.
