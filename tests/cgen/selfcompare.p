{ A value compared with itself: Pascal allows it, and the C compiler must
  not refuse it as a comparison that is always true or false. }
program selfcompare(output);
type colour = (red, green, blue);
var i: integer; c: char; k: colour; s: 0..9; b: boolean;
  a: array [1..3] of integer;

procedure bounds(var a: array [lo..hi: integer] of integer);
begin
  writeln(lo < lo, hi = hi, lo <= hi)
end;

begin
  i := 4; c := 'x'; k := green; s := 3; b := true;
  writeln(i < i, i = i, i <> i, i >= i);
  writeln(c > c, c = c, k < k, k = k);
  writeln(s < s, s <= s, b = b, b < b);
  bounds(a)
end.
