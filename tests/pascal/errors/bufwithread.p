program bufwithread(output);
{ 6.5.5: read from a file while its buffer variable is the record of a
  with statement. }
type pair = record a, b: integer end;
var f: file of pair;
  p, q: pair;
begin
  rewrite(f);
  p.a := 1; p.b := 2; write(f, p, p);
  reset(f);
  with f^ do begin
    writeln('before');
    read(f, q);
    writeln('not detected')
  end
end.
