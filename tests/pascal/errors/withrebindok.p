program withrebindok(output);
{ The record of a with statement is fixed when it starts: the pointer
  assigned another value inside it is no error, and disposing the other
  variable is none either. }
type ref = ^rec;
  rec = record a: integer end;
var p, q, old: ref;
begin
  new(p); new(q);
  old := p;
  with p^ do begin
    a := 1;
    p := q;
    p^.a := 2;
    writeln(a:1, ' ', q^.a:1)
  end;
  dispose(old);
  dispose(q)
end.
