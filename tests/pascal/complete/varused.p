program varused(output);
{ A variant made inactive while a field of it is the variable parameter of
  an active routine. }
type shape = (circle, square);
  figure = record
    case k: shape of
      circle: (radius: real);
      square: (side: real)
  end;
var f: figure;
procedure grow(var x: real);
begin
  x := 2 * x;
  writeln('before');
  f.k := square;
  writeln('not detected')
end;
begin
  f.k := circle;
  f.radius := 1.5;
  grow(f.radius)
end.
