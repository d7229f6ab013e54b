program varnestedouter(output);
{ 6.5.3.3: the inner tag field of a nested variant part lies in a variant
  that the outer tag does not select. }
type rec = record
    case outer: boolean of
      true: (case inner: boolean of
               true: (a: integer);
               false: (b: char));
      false: (c: real)
  end;
var r: rec;
begin
  r.outer := false;
  r.c := 1.0;
  writeln('before');
  r.inner := true;
  writeln('not detected')
end.
