program newtagfactor(output);
{ 6.6.5.3: a variable made by new with tag values used as a factor, the
  right side of an assignment. }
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
  writeln('before');
  r := p^;
  writeln('not detected')
end.
