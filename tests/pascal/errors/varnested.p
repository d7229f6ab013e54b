program varnested(output);
{ 6.5.3.3: a nested variant part: the inner tag selects the other inner
  variant. }
type rec = record
    case outer: boolean of
      true: (case inner: boolean of
               true: (a: integer);
               false: (b: char));
      false: (c: real)
  end;
var r: rec;
begin
  r.outer := true;
  r.inner := false;
  r.b := 'x';
  writeln('before');
  writeln(r.a:1);
  writeln('not detected')
end.
