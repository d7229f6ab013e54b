program newtagfieldok(output);
{ The fields of a variable made by new with tag values are used one by
  one, passed as parameters, and the variable disposed with its tags. }
type kind = (small, large);
  rec = record
    c: char;
    case k: kind of
      small: (s: integer);
      large: (l: array [1..10] of integer)
  end;
var p: ^rec;
procedure setit(var n: integer; var ch: char);
begin
  n := 1; ch := 'a'
end;
begin
  new(p, small);
  p^.k := small;
  setit(p^.s, p^.c);
  writeln(p^.s:1, ' ', p^.c);
  dispose(p, small)
end.
