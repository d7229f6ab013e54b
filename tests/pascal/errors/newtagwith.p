program newtagwith(output);
{ 6.6.5.3: inside a with statement on a variable made by new with a tag
  value, the variable assigned as a whole through another pointer. }
type kind = (small, large);
  rec = record
    case k: kind of
      small: (s: integer);
      large: (l: array [1..3] of integer)
  end;
var p, q: ^rec;
  r: rec;
begin
  r.k := small;
  r.s := 2;
  new(p, small);
  q := p;
  with p^ do begin
    k := small;
    s := 1;
    writeln('before');
    q^ := r
  end;
  writeln('not detected')
end.
