program tagwithchange(output);
{ 6.6.5.3: the tag field of a variable made by new with a tag value changed
  through a with statement. }
type kind = (small, large);
  rec = record
    case k: kind of
      small: (s: integer);
      large: (l: array [1..3] of integer)
  end;
var p: ^rec;
begin
  new(p, small);
  with p^ do begin
    k := small;
    s := 1;
    writeln('before');
    k := large
  end;
  writeln('not detected')
end.
