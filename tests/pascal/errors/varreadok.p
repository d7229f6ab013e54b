program varreadok(output);
{ The same record with the variant that the tag selects. }
type shape = (circle, rect);
  figure = record
    case s: shape of
      circle: (r: real);
      rect: (w, h: real)
  end;
var f: figure;
  a: real;
begin
  f.s := rect;
  f.w := 2.0; f.h := 3.0;
  a := f.w * f.h;
  writeln(a:4:2)
end.
