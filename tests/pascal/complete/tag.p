program tag(output);
{ When the tag field selects another variant, the fields of the old one
  become undefined, and stay so when it is selected again. }
type shape = (circle, square);
  figure = record
    case k: shape of
      circle: (radius: real);
      square: (side: real)
  end;
var f: figure;
begin
  f.k := circle;
  f.radius := 1.5;
  writeln(f.radius:4:1);
  f.k := square;
  f.k := circle;
  writeln('before');
  writeln(f.radius:4:1)
end.
