program diswith(output);
{ 6.6.5.3: dispose, through a copy of the pointer, of the record of an
  active with statement. }
type ref = ^rec;
  rec = record a: integer; next: ref end;
var p, q: ref;
begin
  new(p);
  q := p;
  with p^ do begin
    a := 1;
    writeln('before');
    dispose(q);
    writeln('not detected')
  end
end.
