program arith(output);
{ abs, sqr, odd, trunc and round: integers and reals, signs, halves. }
var i: integer; x: real;
begin
  i := -7; writeln(abs(i):1, ' ', abs(7):1, ' ', abs(0):1, ' ', sqr(i):1, ' ', sqr(0):1);
  x := -2.5; writeln(abs(x):4:2, ' ', sqr(x):5:2, ' ', sqr(1.5):5:2);
  writeln(odd(3):5, odd(-3):6, odd(0):6, odd(-4):6);
  writeln(trunc(3.7):1, ' ', trunc(-3.7):1, ' ', trunc(0.999):1, ' ', trunc(-0.5):1);
  writeln(round(3.5):1, ' ', round(-3.5):1, ' ', round(2.5):1, ' ', round(-2.5):1, ' ', round(2.4999):1, ' ', round(-0.4):1);
  x := 1e9; writeln(trunc(x):1, ' ', round(x + 0.5):1)
end.
