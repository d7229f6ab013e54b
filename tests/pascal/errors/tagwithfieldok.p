program tagwithfieldok(output);
{ The same with statement on the record field, the tag changed after it. }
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
    y := 2.0
  end;
  writeln(s.at.x + s.at.y:3:1);
  s.k := box;
  s.w := 1.0
end.
