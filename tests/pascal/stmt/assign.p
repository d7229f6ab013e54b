program assign(output);
{ Assignment compatibility: integer to real, subranges to their host and
  back, chars to char subranges, sets, pointers and nil. }
type small = 1..9; letters = 'a'..'z';
var r: real; i: integer; s: small; c: char; l: letters; p: ^integer; st: set of small;
begin
  i := 7; r := i; r := r / 2; writeln(r:4:1);
  s := i; i := s * s; writeln(i:1);
  c := 'q'; l := c; c := l; writeln(c);
  st := [1, s]; writeln(7 in st:5);
  p := nil; writeln(p = nil:5);
  r := 2; writeln(r:4:1);
  r := -s; writeln(r:4:1)
end.
