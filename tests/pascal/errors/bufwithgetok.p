program bufwithgetok(output);
{ The same file: get after the with statement. }
type pair = record a, b: integer end;
var f: file of pair;
  p: pair;
  x: integer;
begin
  rewrite(f);
  p.a := 1; p.b := 2; write(f, p);
  p.a := 3; p.b := 4; write(f, p);
  reset(f);
  with f^ do x := a;
  get(f);
  writeln(x:1, ' ', f^.a:1)
end.
