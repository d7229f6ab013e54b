program readwith(output);
{ read from a file while its buffer variable is the record of a with
  statement. }
type pair = record a, b: integer end;
var f: file of pair;
  r: pair;
begin
  r.a := 1;
  r.b := 2;
  rewrite(f);
  write(f, r, r);
  reset(f);
  with f^ do begin
    writeln(a);
    writeln('before');
    read(f, r)
  end
end.
