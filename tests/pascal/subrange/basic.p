program basic(output);
{ Subranges of integer, char and an enumeration: values within the range,
  arithmetic on them gives their host type. }
type day = (mon, tue, wed, thu, fri, sat, sun);
  weekday = mon..fri;
  digit = '0'..'9';
  score = 0..100;
  negative = -10..-1;
var w: weekday; d: digit; s, t: score; n: negative; i: integer;
begin
  w := wed; writeln(ord(w):1, ' ', ord(succ(w)):1);
  d := '7'; writeln(d, ' ', ord(d) - ord('0'):1);
  s := 60; t := 70; i := s + t; writeln(i:1);
  i := s - t; writeln(i:1);
  n := -10; writeln(n:1, ' ', abs(n):1);
  n := succ(n); writeln(n:1);
  s := 100; writeln(s:1);
  w := fri; writeln(w = fri:5)
end.
