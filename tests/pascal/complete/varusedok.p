program varusedok(output);
{ The tag set to a value of the same variant while a field of it is in use,
  and to another variant once the routine has returned; a with statement
  on a field of a variant. }
type shape = (circle, disc, square);
  point = record x, y: real end;
  figure = record
    case k: shape of
      circle, disc: (radius: real);
      square: (corner: point)
  end;
var f: figure;
procedure grow(var x: real);
begin
  x := 2 * x;
  f.k := disc
end;
begin
  f.k := circle;
  f.radius := 1.5;
  grow(f.radius);
  writeln(f.radius:4:1);
  f.k := square;
  with f.corner do begin
    x := 1;
    y := 2;
    writeln(x:4:1, y:4:1)
  end;
  f.k := circle
end.
