program use(output);
import cells;
{ Fields of variants written in one unit and read in the other. }
var c, d: cell; f, g: figure;
procedure show(var x: cell); begin writeln(x.r:5:1) end;
begin
  d.r := 1.5; show(d);
  g.k := round; g.radius := 2.5;
  writeln(radius(g):5:1);
  seti(c, 3);
  setside(f, 4);
  writeln(c.i:2, f.side:2)
end.
