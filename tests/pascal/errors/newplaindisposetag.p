program newplaindisposetag(output);
{ 6.6.5.3: dispose with a tag value of a variable made by plain new. }
type kind = (small, large);
  rec = record
    case k: kind of
      small: (s: integer);
      large: (l: array [1..10] of integer)
  end;
var p: ^rec;
begin
  new(p);
  p^.k := small;
  writeln('before');
  dispose(p, small);
  writeln('not detected')
end.
