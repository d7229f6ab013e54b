{ Records: fixed and variant parts, nested records, with on several
  records, record assignment and records as parameters. }
program records(output);
type
  date = record day: 1..31; month: 1..12; year: integer end;
  shape = (circle, rect, none);
  figure = record
    name: packed array [1..6] of char;
    born: date;
    case kind: shape of
      circle: (radius: real);
      rect: (w, h: integer; square: boolean);
      none: ()
  end;
  pair = record a, b: record x, y: integer end end;
var
  f, g: figure;
  p: pair;
  d: date;

procedure show(var x: figure);
begin
  write(x.name, ' ', x.born.day:2, '.', x.born.month:2, '.', x.born.year:4, ' ');
  case x.kind of
    circle: writeln('circle ', x.radius:6:2);
    rect: writeln('rect ', x.w:1, 'x', x.h:1, ' ', x.square);
    none: writeln('none')
  end
end;

function area(x: figure): real;
begin
  with x do
    case kind of
      circle: area := 3.0 * radius * radius;
      rect: area := w * h;
      none: area := 0
    end
end;

begin
  f.name := 'disc  ';
  with f, born do
  begin
    day := 24; month := 12; year := 2026;
    kind := circle; radius := 1.5
  end;
  g := f;
  g.name := 'box   ';
  g.kind := rect; g.w := 3; g.h := 4; g.square := g.w = g.h;
  g.born.year := g.born.year + 1;
  show(f); show(g);
  writeln(area(f):6:2, ' ', area(g):6:2);
  with p do
  begin
    a.x := 1; a.y := 2;
    b := a;
    with b do x := x + 10
  end;
  writeln(p.a.x:1, ' ', p.a.y:1, ' ', p.b.x:1, ' ', p.b.y:1);
  d := f.born;
  with d do writeln(day:1, ' ', month:1, ' ', year:1)
end.
