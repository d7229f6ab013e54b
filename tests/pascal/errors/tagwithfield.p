program tagwithfield(output);
{ 6.5.3.3: a variant must stay active for the whole of each reference to
  a component of it: the tag changed inside a with statement on a record
  field of the variant. }
type point = record x, y: real end;
  kind = (dot, box);
  shape = record
    case k: kind of
      dot: (at: point);
      box: (w, h: real)
  end;
var s: shape;
begin
  s.k := dot;
  with s.at do begin
    x := 1.0;
    writeln('before');
    s.k := box;
    y := 2.0
  end;
  writeln('not detected')
end.
