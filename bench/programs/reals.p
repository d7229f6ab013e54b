program reals(output);
{ Real arithmetic: points of the Mandelbrot set and a numerical integral. }
const size = 1000; iters = 200;
var x, y, cr, ci, zr, zi, t, sum: real; i, j, k, inside: integer;
begin
  inside := 0;
  for i := 0 to size - 1 do
    for j := 0 to size - 1 do
    begin
      cr := -2 + 3 * i / size; ci := -1.5 + 3 * j / size;
      zr := 0; zi := 0; k := 0;
      while (k < iters) and (zr * zr + zi * zi < 4) do
      begin
        t := zr * zr - zi * zi + cr; zi := 2 * zr * zi + ci; zr := t; k := k + 1
      end;
      if k = iters then inside := inside + 1
    end;
  sum := 0;
  for i := 1 to 20000000 do
  begin
    x := (i - 0.5) / 20000000;
    y := 4 / (1 + x * x);
    sum := sum + y
  end;
  writeln('checksum ', inside:1, ' ', sum / 20000000:12:9)
end.
