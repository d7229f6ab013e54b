{ Real constants whose product, quotient or square lies beyond the largest
  real, in statements that are never executed: the C must compile without a
  warning, with the checks and without them. }
program realconst(output);
var x: real; never: boolean;
begin
  never := false;
  x := 1.5;
  if never then begin
    x := 1.0e308 * 10.0;
    x := 1.0e308 / 1.0e-10;
    x := sqr(1.0e200);
    x := -1.0e308 - 1.0e308
  end;
  writeln(x:4:1)
end.
