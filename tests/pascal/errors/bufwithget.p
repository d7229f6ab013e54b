program bufwithget(output);
{ 6.5.5: get while the buffer variable is the record of a with
  statement. }
type pair = record a, b: integer end;
var f: file of pair;
  p: pair;
begin
  rewrite(f);
  p.a := 1; p.b := 2; write(f, p);
  p.a := 3; p.b := 4; write(f, p);
  reset(f);
  with f^ do begin
    writeln(a:1);
    writeln('before');
    get(f);
    writeln('not detected')
  end
end.
