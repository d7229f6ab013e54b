program tagunsetok(output);
{ The same, with the tag set first; a record read from a file, or made by
  new with tag values, has its variant active. }
type shape = (circle, square);
  figure = record
    case k: shape of
      circle: (radius: real);
      square: (side: real)
  end;
var f: figure;
  g: file of figure;
  p: ^figure;
begin
  f.k := circle;
  f.radius := 1.5;
  rewrite(g);
  write(g, f);
  reset(g);
  writeln(g^.radius:4:1);
  new(p, square);
  p^.side := 2.5;
  writeln(p^.side:4:1)
end.
