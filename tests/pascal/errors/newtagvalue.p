program newtagvalue(output);
{ 6.6.5.3: a variable made by new with tag values given as a value
  parameter. }
type kind = (small, large);
  rec = record
    case k: kind of
      small: (s: integer);
      large: (l: array [1..10] of integer)
  end;
var p: ^rec;
procedure show(r: rec);
begin
  writeln(r.s:1)
end;
begin
  new(p, small);
  p^.k := small;
  p^.s := 1;
  writeln('before');
  show(p^);
  writeln('not detected')
end.
