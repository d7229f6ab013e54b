program tagchangeptr(output);
{ 6.6.5.3: a routine given a pointer to a variable made by new with a tag
  value sets the tag field to another variant. }
type kind = (small, large);
  rec = record
    case k: kind of
      small: (s: integer);
      large: (l: array [1..3] of integer)
  end;
  ref = ^rec;
var p: ref;
procedure grow(q: ref);
begin
  q^.k := large
end;
begin
  new(p, small);
  p^.k := small;
  writeln('before');
  grow(p);
  writeln('not detected')
end.
