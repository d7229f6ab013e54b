program newtagwhole(output);
{ 6.6.5.3: a variable made by new with tag values assigned as a whole. }
type kind = (small, large);
  rec = record
    case k: kind of
      small: (s: integer);
      large: (l: array [1..10] of integer)
  end;
var p: ^rec;
  r: rec;
begin
  new(p, small);
  p^.k := small;
  p^.s := 1;
  r.k := small;
  r.s := 2;
  writeln('before');
  p^ := r;
  writeln('not detected')
end.
