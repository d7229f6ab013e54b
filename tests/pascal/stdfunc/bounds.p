program bounds(output);
{ The required functions at the ends of their ranges. }
type colour = (red, green, blue);
var i: integer; c: char; x: real;
begin
  i := maxint; writeln(pred(i) = maxint - 1:5, ' ', succ(-maxint) = 1 - maxint:5);
  c := chr(255); writeln(ord(c):1, ' ', ord(pred(c)):1, ' ', ord(succ(chr(0))):1);
  writeln(ord(blue):1, ' ', ord(pred(blue)):1, ' ', ord(succ(red)):1);
  x := 2147483000.4; writeln(trunc(x):1, ' ', round(x):1, ' ', round(-x):1);
  x := 0.5; writeln(round(x):1, ' ', round(-x):1, ' ', trunc(x):1, ' ', round(1.5):1);
  writeln(abs(-maxint) = maxint:5, ' ', sqr(46340):1, ' ', odd(maxint):5)
end.
