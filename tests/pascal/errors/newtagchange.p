program newtagchange(output);
{ 6.6.5.3: the tag field of a variable made by new with a tag value set to
  select another variant. }
type kind = (small, large);
  rec = record
    case k: kind of
      small: (s: integer);
      large: (l: array [1..10] of integer)
  end;
var p: ^rec;
begin
  new(p, small);
  p^.k := small;
  writeln('before');
  p^.k := large;
  writeln('not detected')
end.
