program newtagdisposeother(output);
{ 6.6.5.3: dispose naming another tag value than new, in a routine. }
type kind = (small, large);
  rec = record
    case k: kind of
      small: (s: integer);
      large: (l: array [1..10] of integer)
  end;
  ref = ^rec;
var p: ref;
procedure drop(q: ref);
begin
  dispose(q, large)
end;
begin
  new(p, small);
  p^.k := small;
  writeln('before');
  drop(p);
  writeln('not detected')
end.
