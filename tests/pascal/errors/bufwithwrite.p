program bufwithwrite(output);
{ 6.5.5: write to a file while its buffer variable is the record of a
  with statement. }
type pair = record a, b: integer end;
var f: file of pair;
  p: pair;
begin
  rewrite(f);
  p.a := 1; p.b := 2;
  with f^ do begin
    a := 0;
    writeln('before');
    write(f, p);
    writeln('not detected')
  end
end.
