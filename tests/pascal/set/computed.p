program computed(output);
{ Set constructors whose members and ranges are computed: single members
  and ranges mixed, a range whose low end is above its high end. }
type small = 0..15; s = set of small;
var i, j: integer; x: s;
procedure show(x: s);
var k: small;
begin
  write('[');
  for k := 0 to 15 do if k in x then write(' ', k:1);
  writeln(' ]')
end;
begin
  i := 4; j := 6;
  show([i, i + 2..i + 4, 2 * i]);
  show([i..2]);
  show([1, j..j + 1, 15]);
  x := [i..j, 0]; show(x);
  show([j..i] + [i..i])
end.
