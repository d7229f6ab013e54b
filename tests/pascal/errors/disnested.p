program disnested(output);
{ 6.6.5.3: dispose of the outer record of two nested with statements on
  two variables made by new. }
type ref = ^rec;
  rec = record a: integer; next: ref end;
var p, q: ref;
begin
  new(p); new(q);
  p^.next := q;
  with p^ do
    with next^ do begin
      a := 2;
      writeln('before');
      dispose(p);
      writeln('not detected')
    end
end.
