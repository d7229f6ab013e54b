program tagged(output);
{ A variant part with a named tag field: each variant's fields are used
  while its tag value is set. }
type kind = (circle, rect, tri);
  shape = record
    name: char;
    case k: kind of
      circle: (radius: real);
      rect: (w, h: real);
      tri: (a, b, c: integer)
  end;
var s: shape;
procedure show(var x: shape);
begin
  write(x.name, ' ');
  case x.k of
    circle: writeln('circle ', x.radius:4:1);
    rect: writeln('rect ', x.w * x.h:5:1);
    tri: writeln('tri ', x.a + x.b + x.c:1)
  end
end;
begin
  s.name := 'p'; s.k := circle; s.radius := 2.5; show(s);
  s.k := rect; s.w := 2; s.h := 3.5; show(s);
  s.name := 'q'; s.k := tri; s.a := 3; s.b := 4; s.c := 5; show(s);
  writeln(ord(s.k):1)
end.
