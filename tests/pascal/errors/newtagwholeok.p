program newtagwholeok(output);
{ The same assignment into a variable made by plain new. }
type kind = (small, large);
  rec = record
    case k: kind of
      small: (s: integer);
      large: (l: array [1..10] of integer)
  end;
var p: ^rec;
  r: rec;
begin
  new(p);
  p^.k := small;
  p^.s := 1;
  r.k := small;
  r.s := 2;
  p^ := r;
  writeln(p^.s:1)
end.
