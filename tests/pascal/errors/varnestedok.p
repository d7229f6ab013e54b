program varnestedok(output);
{ Nested variants used as their tags select. }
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
  writeln(r.b)
end.
