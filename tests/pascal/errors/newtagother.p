program newtagother(output);
{ 6.6.5.3, 6.5.3.3: a variable made by new with a tag value: a field of
  another variant used. }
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
  p^.l[1] := 0;
  writeln('not detected')
end.
