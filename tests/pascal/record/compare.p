program compare(output);
{ Records are assigned whole; their fields compared one by one. A function
  cannot return a record, so a var parameter brings it back. }
type complex = record re, im: real end;
var a, b, c: complex;
procedure add(x, y: complex; var z: complex);
begin z.re := x.re + y.re; z.im := x.im + y.im end;
procedure mul(x, y: complex; var z: complex);
begin z.re := x.re * y.re - x.im * y.im; z.im := x.re * y.im + x.im * y.re end;
function equal(x, y: complex): boolean;
begin equal := (x.re = y.re) and (x.im = y.im) end;
begin
  a.re := 1; a.im := 2; b.re := 3; b.im := -1;
  add(a, b, c); writeln(c.re:5:1, c.im:5:1);
  mul(a, b, c); writeln(c.re:5:1, c.im:5:1);
  mul(a, a, a); writeln(a.re:5:1, a.im:5:1);
  b := a; writeln(equal(a, b):5);
  b.im := 0; writeln(equal(a, b):5)
end.
