program diswithok(output);
{ The same with statement, dispose after it. }
type ref = ^rec;
  rec = record a: integer; next: ref end;
var p, q: ref;
begin
  new(p);
  q := p;
  with p^ do begin
    a := 1;
    writeln(a:1)
  end;
  dispose(q)
end.
