program varread(output);
{ 6.5.3.3: a field of a variant read while the tag field selects another. }
type shape = (circle, rect);
  figure = record
    case s: shape of
      circle: (r: real);
      rect: (w, h: real)
  end;
var f: figure;
  a: real;
begin
  f.s := circle;
  f.r := 2.0;
  writeln('before');
  a := f.w * f.h;
  writeln('not detected')
end.
