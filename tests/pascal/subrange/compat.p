program compat(output);
{ Subranges of one host type are compatible with each other and with it. }
type small = 1..10; big = 1..1000; letters = 'a'..'z';
var s: small; b: big; i: integer; c: char; l: letters;
function twice(x: big): big; begin twice := 2 * x end;
begin
  s := 5; b := s; i := b; writeln(i:1);
  b := 7; s := b; writeln(s:1);
  writeln(twice(s):1);
  c := 'k'; l := c; c := succ(l); writeln(l, c);
  writeln(s < b:5, ' ', l > 'a':5)
end.
