program tagchangeptrok(output);
{ The same routine on a variable made by plain new may change the tag. }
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
  q^.k := large;
  q^.l[1] := 0
end;
begin
  new(p);
  p^.k := small;
  grow(p);
  dispose(p);
  writeln('done')
end.
