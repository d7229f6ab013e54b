program prog(output);
import fz;
var w: packed array [1..3] of char; s, t: shape; l: list; v: vec; c: colour; cs: colours; h: hue; i: small; f: shapefile; u: untagged;
function half(x: real): real; begin half := x / 2 end;
begin
  writeln(limit:1, ' ', pi:3:1, ' ', name, ' ', letter, ' ', neg:1, ' ', yes);
  s.c := blue; s.k := dot; s.r := 2;
  t.c := red; t.k := box; t.w := 3; t.h := 4;
  writeln(area(s):5:1, ' ', area(t):5:1);
  count := 0; l := nil;
  add(l, s); add(l, t);
  writeln(count:1, ' ', l^.s.w:1, ' ', l^.next^.s.c = blue);
  fill(v, 1.5);
  writeln(apply(half, v):4:2);
  cs := [red..green] + [blue]; h := green; i := limit;
  writeln(blue in cs, ' ', ord(h):1, ' ', i:1);
  board[1, red] := 'x'; board[2, blue] := 'y';
  writeln(board[1, red], board[2, blue]);
  last := t;
  writeln(last.h:1);
  rewrite(f); write(f, s); reset(f); read(f, t); writeln(t.r:3:1);
  u.x := 5; writeln(u.x:1);
  w := 'pqr'; two(w, 'abc');
  writeln(w)
end.
%%
{ PASCAL-QRV interface of module shapes }
module fz;
const
  limit = 10;
  pi = 3.5;
  name = 'shapes';
  letter = 'q';
  neg = -4;
  yes = true;
type
  colour = (red, green, blue);
  small = 1..10;
  hue = green..blue;
  vec {=shapes_vec} = array [small] of real;
  grid {=shapes_grid} = packed array [1..2] of packed array [colour] of char;
  kind = (dot, box);
  shape {=shapes_shape} = record c: colour; case k: kind of dot: (r: real; ); box: (w: integer; h: integer; case boolean of true: (sq: boolean; ); false: ())end;
  list = ^cell;
  cell {=shapes_2} = record s: shape; next: list; end;
  colours = set of colour;
  shapefile = file of shape;
  untagged {=shapes_untagged} = record case colour of red, green: (x: integer; ); blue: ()end;
var
  count {=shapes_count}: integer;
  last {=shapes_last}: shape;
  board {=shapes_board}: grid;
function area {=shapes_area}(var s: shape): real;
procedure add {=shapes_1}(var l: list; s: shape);
procedure fill {=shapes_fill}(var a: array [lo..hi: integer] of real; v: real);
function apply {=shapes_3}(function f(x: real): real; v: vec): real;
procedure two {=shapes_two}(var a: packed array [l..h: integer] of char; b: packed array [m..n: integer] of char);
end.
