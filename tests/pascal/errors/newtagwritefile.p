program newtagwritefile(output);
{ 6.6.5.3: a variable made by new with a tag value written to a file as a
  whole. }
type kind = (small, large);
  rec = record
    case k: kind of
      small: (s: integer);
      large: (l: array [1..3] of integer)
  end;
var p: ^rec;
  f: file of rec;
begin
  new(p, small);
  p^.k := small;
  p^.s := 1;
  rewrite(f);
  writeln('before');
  write(f, p^);
  writeln('not detected')
end.
