program newtagdispose(output);
{ 6.6.5.3: dispose of a variable made with a tag value, without it. }
type kind = (small, large);
  rec = record
    case k: kind of
      small: (s: integer);
      large: (l: array [1..10] of integer)
  end;
var p: ^rec;
begin
  new(p, large);
  p^.k := large;
  writeln('before');
  dispose(p);
  writeln('not detected')
end.
