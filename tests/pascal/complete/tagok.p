program tagok(output);
{ The same tag value, or another that selects the same variant, keeps the
  variant's fields. }
type shape = (circle, disc, square);
  figure = record
    case k: shape of
      circle, disc: (radius: real);
      square: (side: real)
  end;
var f: figure;
begin
  f.k := circle;
  f.radius := 1.5;
  f.k := circle;
  writeln(f.radius:4:1);
  f.k := disc;
  writeln(f.radius:4:1)
end.
