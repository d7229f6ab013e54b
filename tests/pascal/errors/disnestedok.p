program disnestedok(output);
{ Disposing a variable that no with statement or variable parameter
  refers to, inside a with statement on another. }
type ref = ^rec;
  rec = record a: integer; next: ref end;
var p, q: ref;
begin
  new(p); new(q);
  q^.a := 2;
  with q^ do begin
    dispose(p);
    writeln(a:1)
  end
end.
