program tagnewfield(output);
{ 6.7.1: new with a tag value: the fields of the variant are undefined. }
type kind = (small, large);
  rec = record
    case k: kind of
      small: (s: integer);
      large: (l: array [1..3] of integer)
  end;
var p: ^rec;
begin
  new(p, large);
  p^.k := large;
  p^.l[1] := 1;
  writeln('before');
  writeln(p^.l[2]:1);
  writeln('not detected')
end.
