program tagunset(output);
{ No variant is active while the tag field is undefined. }
type shape = (circle, square);
  figure = record
    case k: shape of
      circle: (radius: real);
      square: (side: real)
  end;
var f: figure;
begin
  writeln('before');
  f.radius := 1.5;
  writeln('not detected')
end.
