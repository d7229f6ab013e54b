module shapes;
const limit = 10; pi = 3.5; name = 'shapes'; letter = 'q'; neg = -4; yes = true;
type
  colour = (red, green, blue);
  small = 1..limit;
  hue = green..blue;
  vec = array [small] of real;
  grid = packed array [1..2, colour] of char;
  kind = (dot, box);
  shape = record
    c: colour;
    case k: kind of
      dot: (r: real);
      box: (w, h: integer; case boolean of true: (sq: boolean); false: ())
  end;
  list = ^cell;
  cell = record s: shape; next: list end;
  colours = set of colour;
  shapefile = file of shape;
  untagged = record case colour of red, green: (x: integer); blue: () end;
var
  count: integer;
  last: shape;
  board: grid;
function area(var s: shape): real;
begin
  if s.k = dot then area := pi * s.r * s.r else area := s.w * s.h
end;
procedure add(var l: list; s: shape);
var c: list;
begin new(c); c^.s := s; c^.next := l; l := c; count := count + 1 end;
procedure fill(var a: array [lo..hi: integer] of real; v: real);
var i: integer;
begin for i := lo to hi do a[i] := v end;
function apply(function f(x: real): real; v: vec): real;
begin apply := f(v[1]) end;
procedure two(var a: packed array [l..h: integer] of char; b: packed array [m..n: integer] of char);
begin a[l] := b[n] end;
end.
