program fileok(output);
{ get, put and read once the routine has returned and the with statement
  has ended. }
type pair = record a, b: integer end;
var f: file of pair;
  r: pair;
procedure fill(var x: integer);
begin
  x := 5
end;
begin
  rewrite(f);
  with f^ do begin
    a := 1;
    b := 2
  end;
  put(f);
  fill(f^.a);
  f^.b := 6;
  put(f);
  reset(f);
  with f^ do writeln(a, b);
  get(f);
  read(f, r);
  writeln(r.a, r.b)
end.
