program newtagvar(output);
{ 6.6.5.3: a variable made by new with tag values given as a variable
  parameter, that the routine assigns as a whole. }
type kind = (small, large);
  rec = record
    case k: kind of
      small: (s: integer);
      large: (l: array [1..10] of integer)
  end;
var p: ^rec;
  r: rec;
procedure copy(var d: rec; s: rec);
begin
  d := s
end;
begin
  r.k := small;
  r.s := 1;
  new(p, small);
  writeln('before');
  copy(p^, r);
  writeln('not detected')
end.
