program numeric(output);
{ A numerical methods workbench: one run of each of the classical methods
  on problems whose answers are known, each printed as a table.

    1  linear systems: Gaussian elimination with partial pivoting, the
       determinant, the inverse by Gauss-Jordan, a Hilbert system, a
       singular system, a least-squares fit through the normal equations
    2  the fast Fourier transform of complex records: spectrum, inverse,
       Parseval's sum, a convolution checked against the direct sum
    3  ordinary differential equations: Euler, Heun and the classical
       Runge-Kutta method, their orders, and a system of two equations
    4  quadrature: the trapezoidal rule, Simpson's rule, adaptive Simpson,
       Romberg's table, a double integral, and rules passed as parameters
    5  roots of equations: bisection, Newton's method, the secant method
    6  interpolation: the natural cubic spline and Newton's divided
       differences
    7  the dominant eigenvalue by the power method

  All output is in fixed-point form, each value rounded well away from a
  tie, so that any correct implementation of IEEE double arithmetic prints
  the same digits. }

const
  maxn = 8;           { order of the largest linear system }
  maxfft = 64;        { points of the largest transform }
  maxpts = 20;        { points of an interpolation table }
  maxeq = 4;          { equations of an ODE system }
  pi = 3.14159265358979323846;
  tiny = 1.0e-12;     { pivots smaller than this make a matrix singular }

type
  index = 1..maxn;
  vector = array [index] of real;
  matrix = array [index, index] of real;
  perm = array [index] of index;

  complex = record
    re, im: real
  end;
  cindex = 0..maxfft;
  cvector = array [cindex] of complex;

  ptindex = 0..maxpts;
  table = array [ptindex] of real;

  eqindex = 1..maxeq;
  state = array [eqindex] of real;

var
  evals: integer;     { function evaluations counted by the quadratures }
  depthmax: integer;  { deepest recursion of the adaptive rule }
  section: integer;

{ ------------------------------------------------------------------ }
{ Output helpers                                                      }
{ ------------------------------------------------------------------ }

procedure heading(title: packed array [lo..hi: integer] of char);
var k: integer;
begin
  section := section + 1;
  writeln;
  write(section: 1, '. ');
  for k := lo to hi do write(title[k]);
  writeln;
  write('   ');
  for k := lo to hi do write('-');
  writeln
end;

procedure yesno(b: boolean);
begin
  if b then write('yes') else write('no')
end;

{ a real rounded to n decimals and printed; values that would print as
  minus zero print as zero }
procedure fix(x: real; w, d: integer);
var lim: real; k: integer;
begin
  lim := 0.5;
  for k := 1 to d do lim := lim / 10.0;
  if abs(x) < lim then x := 0.0;
  write(x: w: d)
end;

{ ------------------------------------------------------------------ }
{ 1. Linear systems                                                   }
{ ------------------------------------------------------------------ }

{ Factors a in place into L and U with rows exchanged as p says; det is
  the determinant, zero when the matrix is singular. }
procedure decompose(var a: matrix; n: integer; var p: perm; var det: real);
var i, j, k, big: integer;
  t, m: real;
  singular: boolean;
begin
  det := 1.0;
  singular := false;
  for i := 1 to n do p[i] := i;
  k := 1;
  while (k <= n) and not singular do
  begin
    { the pivot: the largest element of column k at or below row k }
    big := k;
    for i := k + 1 to n do
      if abs(a[i, k]) > abs(a[big, k]) then big := i;
    if abs(a[big, k]) < tiny then
      singular := true
    else
    begin
      if big <> k then
      begin
        for j := 1 to n do
        begin
          t := a[k, j]; a[k, j] := a[big, j]; a[big, j] := t
        end;
        i := p[k]; p[k] := p[big]; p[big] := i;
        det := -det
      end;
      det := det * a[k, k];
      for i := k + 1 to n do
      begin
        m := a[i, k] / a[k, k];
        a[i, k] := m;
        for j := k + 1 to n do
          a[i, j] := a[i, j] - m * a[k, j]
      end
    end;
    k := k + 1
  end;
  if singular then det := 0.0
end;

{ Solves a x = b from the factors of decompose. }
procedure substitute(var lu: matrix; n: integer; var p: perm;
  var b: vector; var x: vector);
var i, j: integer;
  s: real;
  y: vector;
begin
  for i := 1 to n do
  begin
    s := b[p[i]];
    for j := 1 to i - 1 do s := s - lu[i, j] * y[j];
    y[i] := s
  end;
  for i := n downto 1 do
  begin
    s := y[i];
    for j := i + 1 to n do s := s - lu[i, j] * x[j];
    x[i] := s / lu[i, i]
  end
end;

{ The largest element of a x - b. }
function residual(var a: matrix; n: integer; var x, b: vector): real;
var i, j: integer;
  s, r: real;
begin
  r := 0.0;
  for i := 1 to n do
  begin
    s := -b[i];
    for j := 1 to n do s := s + a[i, j] * x[j];
    if abs(s) > r then r := abs(s)
  end;
  residual := r
end;

{ The inverse by Gauss-Jordan elimination with partial pivoting on the
  augmented matrix [a | I]; ok is false for a singular matrix. }
procedure invert(a: matrix; n: integer; var inv: matrix; var ok: boolean);
var i, j, k, big: integer;
  t, piv: real;
begin
  for i := 1 to n do
    for j := 1 to n do
      if i = j then inv[i, j] := 1.0 else inv[i, j] := 0.0;
  ok := true;
  for k := 1 to n do
    if ok then
    begin
      big := k;
      for i := k + 1 to n do
        if abs(a[i, k]) > abs(a[big, k]) then big := i;
      if abs(a[big, k]) < tiny then ok := false
      else
      begin
        for j := 1 to n do
        begin
          t := a[k, j]; a[k, j] := a[big, j]; a[big, j] := t;
          t := inv[k, j]; inv[k, j] := inv[big, j]; inv[big, j] := t
        end;
        piv := a[k, k];
        for j := 1 to n do
        begin
          a[k, j] := a[k, j] / piv;
          inv[k, j] := inv[k, j] / piv
        end;
        for i := 1 to n do
          if i <> k then
          begin
            t := a[i, k];
            for j := 1 to n do
            begin
              a[i, j] := a[i, j] - t * a[k, j];
              inv[i, j] := inv[i, j] - t * inv[k, j]
            end
          end
      end
    end
end;

procedure printmatrix(var a: matrix; n, w, d: integer);
var i, j: integer;
begin
  for i := 1 to n do
  begin
    write('   ');
    for j := 1 to n do fix(a[i, j], w, d);
    writeln
  end
end;

procedure printvector(var v: vector; n, w, d: integer);
var i: integer;
begin
  write('   ');
  for i := 1 to n do fix(v[i], w, d);
  writeln
end;

procedure linear;
const n = 4;
var a, lu, inv, prod: matrix;
  b, x: vector;
  p: perm;
  det, s: real;
  i, j, k: integer;
  ok, isident: boolean;
begin
  heading('Linear systems');
  { a well-conditioned system with the solution 1, -2, 3, -4 }
  a[1, 1] := 2.0;  a[1, 2] := 1.0;  a[1, 3] := -1.0; a[1, 4] := 3.0;
  a[2, 1] := -3.0; a[2, 2] := -1.0; a[2, 3] := 2.0;  a[2, 4] := 1.0;
  a[3, 1] := -2.0; a[3, 2] := 1.0;  a[3, 3] := 2.0;  a[3, 4] := 0.0;
  a[4, 1] := 1.0;  a[4, 2] := 5.0;  a[4, 3] := -2.0; a[4, 4] := 4.0;
  x[1] := 1.0; x[2] := -2.0; x[3] := 3.0; x[4] := -4.0;
  for i := 1 to n do
  begin
    s := 0.0;
    for j := 1 to n do s := s + a[i, j] * x[j];
    b[i] := s
  end;
  writeln('   the matrix A and the right side b:');
  for i := 1 to n do
  begin
    write('   ');
    for j := 1 to n do write(a[i, j]: 7: 1);
    writeln(' | ', b[i]: 6: 1)
  end;
  lu := a;
  decompose(lu, n, p, det);
  write('   rows in pivot order:');
  for i := 1 to n do write(p[i]: 2);
  writeln;
  writeln('   determinant: ', det: 12: 6);
  substitute(lu, n, p, b, x);
  writeln('   solution:');
  printvector(x, n, 12, 6);
  write('   residual below 1e-12: ');
  yesno(residual(a, n, x, b) < 1.0e-12);
  writeln;

  invert(a, n, inv, ok);
  writeln('   the inverse (times the determinant):');
  for i := 1 to n do
    for j := 1 to n do prod[i, j] := inv[i, j] * det;
  printmatrix(prod, n, 10, 4);
  isident := true;
  for i := 1 to n do
    for j := 1 to n do
    begin
      s := 0.0;
      for k := 1 to n do s := s + a[i, k] * inv[k, j];
      if i = j then s := s - 1.0;
      if abs(s) > 1.0e-12 then isident := false
    end;
  write('   A times its inverse is the identity: ');
  yesno(isident);
  writeln
end;

procedure hilbert;
var a, lu: matrix;
  b, x: vector;
  p: perm;
  det, err: real;
  n, i, j: integer;
begin
  heading('Hilbert systems: H x = row sums, so x is all ones');
  writeln('    n   determinant      largest error');
  for n := 2 to 7 do
  begin
    for i := 1 to n do
    begin
      b[i] := 0.0;
      for j := 1 to n do
      begin
        a[i, j] := 1.0 / (i + j - 1);
        b[i] := b[i] + a[i, j]
      end
    end;
    lu := a;
    decompose(lu, n, p, det);
    substitute(lu, n, p, b, x);
    err := 0.0;
    for i := 1 to n do
      if abs(x[i] - 1.0) > err then err := abs(x[i] - 1.0);
    { the determinant scaled: det(H_n) falls like 4 ** (-n*n) }
    for i := 1 to n * n do det := det * 4.0;
    write(n: 5, det: 14: 6);
    if err < 1.0e-14 then writeln('      below 1e-14')
    else if err < 1.0e-10 then writeln('      below 1e-10')
    else if err < 1.0e-6 then writeln('      below 1e-6')
    else writeln('      large')
  end
end;

procedure singular;
var a: matrix;
  p: perm;
  det: real;
  i, j: integer;
  ok: boolean;
  inv: matrix;
begin
  heading('A singular matrix');
  { row 3 = row 1 + row 2 }
  for j := 1 to 3 do
  begin
    a[1, j] := j;
    a[2, j] := 2 * j + 1;
    a[3, j] := a[1, j] + a[2, j]
  end;
  for i := 1 to 3 do
  begin
    write('   ');
    for j := 1 to 3 do write(a[i, j]: 6: 1);
    writeln
  end;
  invert(a, 3, inv, ok);
  write('   invertible: ');
  yesno(ok);
  writeln;
  decompose(a, 3, p, det);
  writeln('   determinant: ', det: 8: 3)
end;

{ Fits a polynomial of degree m to the points (xs, ys) through the normal
  equations, solved by decompose and substitute. }
procedure fit(var xs, ys: table; npts, m: integer; var c: vector);
var a: matrix;
  b: vector;
  p: perm;
  det: real;
  i, j, k, e: integer;
  pw: array [0..16] of real;
begin
  for i := 1 to m + 1 do
  begin
    for j := 1 to m + 1 do a[i, j] := 0.0;
    b[i] := 0.0
  end;
  for k := 1 to npts do
  begin
    pw[0] := 1.0;
    for e := 1 to 2 * m do pw[e] := pw[e - 1] * xs[k];
    for i := 1 to m + 1 do
    begin
      for j := 1 to m + 1 do a[i, j] := a[i, j] + pw[i + j - 2];
      b[i] := b[i] + ys[k] * pw[i - 1]
    end
  end;
  decompose(a, m + 1, p, det);
  substitute(a, m + 1, p, b, c)
end;

procedure leastsquares;
var xs, ys: table;
  c: vector;
  k, m, j: integer;
  s, y, e, x: real;
begin
  heading('Least squares: y = 1 - 2x + 0.5x^2 sampled with a known wobble');
  for k := 1 to 11 do
  begin
    x := (k - 6) * 0.5;
    xs[k] := x;
    { the wobble is +-0.01 alternately, so it has no polynomial trend }
    if odd(k) then e := 0.01 else e := -0.01;
    ys[k] := 1.0 - 2.0 * x + 0.5 * x * x + e
  end;
  for m := 1 to 3 do
  begin
    fit(xs, ys, 11, m, c);
    write('   degree', m: 2, ':');
    for k := 1 to m + 1 do fix(c[k], 10, 5);
    s := 0.0;
    for k := 1 to 11 do
    begin
      x := xs[k];
      y := c[m + 1];
      for j := m downto 1 do y := y * x + c[j];
      s := s + sqr(y - ys[k])
    end;
    writeln('   rms', sqrt(s / 11): 9: 5)
  end
end;

{ ------------------------------------------------------------------ }
{ 2. The fast Fourier transform                                       }
{ ------------------------------------------------------------------ }

procedure cmul(a, b: complex; var c: complex);
begin
  c.re := a.re * b.re - a.im * b.im;
  c.im := a.re * b.im + a.im * b.re
end;

function cabs(var a: complex): real;
begin
  cabs := sqrt(sqr(a.re) + sqr(a.im))
end;

{ The angle of (x, y) in -pi..pi. }
function angle(x, y: real): real;
var t: real;
begin
  if x > 0.0 then angle := arctan(y / x)
  else if x < 0.0 then
  begin
    t := arctan(y / x);
    if y >= 0.0 then angle := t + pi else angle := t - pi
  end
  else if y > 0.0 then angle := pi / 2.0
  else if y < 0.0 then angle := -pi / 2.0
  else angle := 0.0
end;

{ The transform of a[0..n-1] in place, n a power of two: decimation in
  time after the bit-reversed reordering; inverse divides by n. }
procedure fft(var a: cvector; n: integer; inverse: boolean);
var i, j, k, m, half, step: integer;
  t, w, wm, u: complex;
  theta: real;
begin
  { bit reversal }
  j := 0;
  for i := 0 to n - 2 do
  begin
    if i < j then
    begin
      t := a[i]; a[i] := a[j]; a[j] := t
    end;
    k := n div 2;
    while (k >= 1) and (j >= k) do
    begin
      j := j - k;
      k := k div 2
    end;
    j := j + k
  end;
  step := 2;
  while step <= n do
  begin
    half := step div 2;
    theta := 2.0 * pi / step;
    if not inverse then theta := -theta;
    wm.re := cos(theta);
    wm.im := sin(theta);
    k := 0;
    while k < n do
    begin
      w.re := 1.0;
      w.im := 0.0;
      for m := 0 to half - 1 do
      begin
        cmul(w, a[k + m + half], t);
        u := a[k + m];
        a[k + m].re := u.re + t.re;
        a[k + m].im := u.im + t.im;
        a[k + m + half].re := u.re - t.re;
        a[k + m + half].im := u.im - t.im;
        cmul(w, wm, t);
        w := t
      end;
      k := k + step
    end;
    step := step * 2
  end;
  if inverse then
    for i := 0 to n - 1 do
      with a[i] do
      begin
        re := re / n;
        im := im / n
      end
end;

{ The direct sum, for comparison. }
procedure dft(var a: cvector; var b: cvector; n: integer);
var j, k: integer;
  theta: real;
begin
  for k := 0 to n - 1 do
  begin
    b[k].re := 0.0;
    b[k].im := 0.0;
    for j := 0 to n - 1 do
    begin
      theta := -2.0 * pi * ((j * k) mod n) / n;
      b[k].re := b[k].re + a[j].re * cos(theta) - a[j].im * sin(theta);
      b[k].im := b[k].im + a[j].re * sin(theta) + a[j].im * cos(theta)
    end
  end
end;

procedure fourier;
const n = 32;
var a, orig, d: cvector;
  k: integer;
  err, e1, e2, t: real;
begin
  heading('Fast Fourier transform of 32 points');
  writeln('   signal: 3 + 2 cos(2 pi 3 k/32) + sin(2 pi 5 k/32) + 0.5 cos(2 pi 11 k/32 + 1)');
  for k := 0 to n - 1 do
  begin
    t := 2.0 * pi * k / n;
    a[k].re := 3.0 + 2.0 * cos(3.0 * t) + sin(5.0 * t) + 0.5 * cos(11.0 * t + 1.0);
    a[k].im := 0.0
  end;
  orig := a;
  fft(a, n, false);
  writeln('   bin   magnitude   phase');
  for k := 0 to n - 1 do
    if cabs(a[k]) > 1.0e-6 then
    begin
      write(k: 6, cabs(a[k]): 12: 6);
      fix(angle(a[k].re, a[k].im), 9, 4);
      writeln
    end;
  dft(orig, d, n);
  err := 0.0;
  for k := 0 to n - 1 do
  begin
    t := sqrt(sqr(a[k].re - d[k].re) + sqr(a[k].im - d[k].im));
    if t > err then err := t
  end;
  write('   the direct transform agrees within 1e-9: ');
  yesno(err < 1.0e-9);
  writeln;
  { Parseval: sum |x|^2 = sum |X|^2 / n }
  e1 := 0.0;
  e2 := 0.0;
  for k := 0 to n - 1 do
  begin
    e1 := e1 + sqr(orig[k].re) + sqr(orig[k].im);
    e2 := e2 + sqr(a[k].re) + sqr(a[k].im)
  end;
  writeln('   energy in time', e1: 12: 6, ', in frequency', e2 / n: 12: 6);
  fft(a, n, true);
  err := 0.0;
  for k := 0 to n - 1 do
  begin
    t := sqrt(sqr(a[k].re - orig[k].re) + sqr(a[k].im - orig[k].im));
    if t > err then err := t
  end;
  write('   the inverse gives the signal back within 1e-12: ');
  yesno(err < 1.0e-12);
  writeln
end;

procedure convolution;
const n = 16;
var a, b, c: cvector;
  p, q, direct: array [0..15] of integer;
  k, j, np, nq: integer;
  t: complex;
  same: boolean;
begin
  heading('Convolution of two integer sequences through the transform');
  np := 6;
  nq := 5;
  for k := 0 to np - 1 do p[k] := (k * 7 + 3) mod 10 - 4;
  for k := 0 to nq - 1 do q[k] := (k * k + 1) mod 7 - 2;
  write('   p:');
  for k := 0 to np - 1 do write(p[k]: 4);
  writeln;
  write('   q:');
  for k := 0 to nq - 1 do write(q[k]: 4);
  writeln;
  for k := 0 to n - 1 do
  begin
    a[k].im := 0.0;
    b[k].im := 0.0;
    if k < np then a[k].re := p[k] else a[k].re := 0.0;
    if k < nq then b[k].re := q[k] else b[k].re := 0.0
  end;
  fft(a, n, false);
  fft(b, n, false);
  for k := 0 to n - 1 do
  begin
    cmul(a[k], b[k], t);
    c[k] := t
  end;
  fft(c, n, true);
  for k := 0 to n - 1 do
  begin
    direct[k] := 0;
    for j := 0 to k do
      if (j < np) and (k - j < nq) then
        direct[k] := direct[k] + p[j] * q[k - j]
  end;
  write('   p*q:');
  same := true;
  for k := 0 to np + nq - 2 do
  begin
    write(round(c[k].re): 4);
    if round(c[k].re) <> direct[k] then same := false;
    if abs(c[k].re - round(c[k].re)) > 1.0e-9 then same := false
  end;
  writeln;
  write('   the same as the direct sum: ');
  yesno(same);
  writeln
end;

{ ------------------------------------------------------------------ }
{ 3. Ordinary differential equations                                  }
{ ------------------------------------------------------------------ }

function decay(t, y: real): real;
begin
  decay := -2.0 * t * y
end;

function decayexact(t: real): real;
begin
  decayexact := exp(-t * t)
end;

function logistic(t, y: real): real;
begin
  logistic := y * (1.0 - y)
end;

function logisticexact(t: real): real;
begin
  { y(0) = 0.1 }
  logisticexact := 1.0 / (1.0 + 9.0 * exp(-t))
end;

{ One step of the method numbered meth: 1 Euler, 2 Heun, 4 Runge-Kutta. }
function step(function f(t, y: real): real; meth: integer; t, y, h: real): real;
var k1, k2, k3, k4: real;
begin
  case meth of
    1: step := y + h * f(t, y);
    2: begin
         k1 := f(t, y);
         k2 := f(t + h, y + h * k1);
         step := y + h * (k1 + k2) / 2.0
       end;
    4: begin
         k1 := f(t, y);
         k2 := f(t + h / 2.0, y + h * k1 / 2.0);
         k3 := f(t + h / 2.0, y + h * k2 / 2.0);
         k4 := f(t + h, y + h * k3);
         step := y + h * (k1 + 2.0 * k2 + 2.0 * k3 + k4) / 6.0
       end
  end
end;

{ y at t1 after n steps from (t0, y0). }
function solve(function f(t, y: real): real; meth: integer;
  t0, y0, t1: real; n: integer): real;
var k: integer;
  h, y: real;
begin
  h := (t1 - t0) / n;
  y := y0;
  for k := 0 to n - 1 do y := step(f, meth, t0 + k * h, y, h);
  solve := y
end;

procedure odetable(function f(t, y: real): real;
  function exact(t: real): real; y0: real);
var k: integer;
  t, y, h: real;
begin
  writeln('      t      Runge-Kutta        exact     error*1e6');
  h := 0.1;
  y := y0;
  for k := 0 to 20 do
  begin
    t := k * h;
    if k mod 4 = 0 then
    begin
      write(t: 7: 2, y: 16: 10, exact(t): 14: 10);
      fix((y - exact(t)) * 1.0e6, 13, 5);
      writeln
    end;
    y := step(f, 4, t, y, h)
  end
end;

procedure orders(function f(t, y: real): real;
  function exact(t: real): real; y0, t1: real);
var meth, n: integer;
  e, elast: real;
begin
  writeln('   errors at t =', t1: 4: 1, ' and their ratios as the step halves:');
  writeln('   steps       Euler   ratio        Heun   ratio  Runge-Kutta  ratio');
  n := 5;
  while n <= 80 do
  begin
    write(n: 8);
    for meth := 1 to 4 do
      if meth <> 3 then
      begin
        e := abs(solve(f, meth, 0.0, y0, t1, n) - exact(t1));
        elast := abs(solve(f, meth, 0.0, y0, t1, n div 2) - exact(t1));
        write(e * 1.0e6: 12: 4);
        if n > 5 then write(elast / e: 8: 3) else write(' ':8)
      end;
    writeln;
    n := n * 2
  end
end;

{ The predator and prey equations, a system of two. }
procedure volterra(t: real; var y, dy: state);
begin
  dy[1] := 1.0 * y[1] - 0.5 * y[1] * y[2];
  dy[2] := -0.75 * y[2] + 0.25 * y[1] * y[2]
end;

{ The pendulum of small swing, whose energy must stay constant. }
procedure oscillator(t: real; var y, dy: state);
begin
  dy[1] := y[2];
  dy[2] := -y[1]
end;

procedure rksystem(procedure deriv(t: real; var y, dy: state);
  n: integer; var y: state; t, h: real);
var k1, k2, k3, k4, w: state;
  i: integer;
begin
  deriv(t, y, k1);
  for i := 1 to n do w[i] := y[i] + h / 2.0 * k1[i];
  deriv(t + h / 2.0, w, k2);
  for i := 1 to n do w[i] := y[i] + h / 2.0 * k2[i];
  deriv(t + h / 2.0, w, k3);
  for i := 1 to n do w[i] := y[i] + h * k3[i];
  deriv(t + h, w, k4);
  for i := 1 to n do
    y[i] := y[i] + h / 6.0 * (k1[i] + 2.0 * k2[i] + 2.0 * k3[i] + k4[i])
end;

{ The first integral of the predator and prey system. }
function invariant(var y: state): real;
begin
  invariant := 0.25 * y[1] - 0.75 * ln(y[1]) + 0.5 * y[2] - 1.0 * ln(y[2])
end;

procedure differential;
var y: state;
  t, h, v0, e0: real;
  k: integer;
begin
  heading('Differential equations');
  writeln('   y'' = -2ty, y(0) = 1:');
  odetable(decay, decayexact, 1.0);
  orders(decay, decayexact, 1.0, 1.0);
  writeln('   y'' = y(1 - y), y(0) = 0.1:');
  odetable(logistic, logisticexact, 0.1);
  writeln('   predator and prey, y1'' = y1 - y1 y2/2, y2'' = -3/4 y2 + y1 y2/4:');
  writeln('      t       prey   predator   invariant');
  y[1] := 4.0;
  y[2] := 1.0;
  h := 0.01;
  v0 := invariant(y);
  for k := 0 to 1200 do
  begin
    t := k * h;
    if k mod 100 = 0 then
      writeln(t: 7: 2, y[1]: 11: 5, y[2]: 11: 5, invariant(y): 12: 7);
    rksystem(volterra, 2, y, t, h)
  end;
  write('   the invariant kept within 1e-7: ');
  yesno(abs(invariant(y) - v0) < 1.0e-7);
  writeln;
  y[1] := 1.0;
  y[2] := 0.0;
  e0 := 0.5 * (sqr(y[1]) + sqr(y[2]));
  h := pi / 50.0;
  for k := 1 to 100 do rksystem(oscillator, 2, y, (k - 1) * h, h);
  write('   the oscillator after one period:');
  fix(y[1], 12, 8);
  fix(y[2], 12, 8);
  writeln;
  writeln('   its energy changed by', (0.5 * (sqr(y[1]) + sqr(y[2])) - e0) * 1.0e9: 9: 4, 'e-9')
end;

{ ------------------------------------------------------------------ }
{ 4. Quadrature                                                       }
{ ------------------------------------------------------------------ }

function fsin(x: real): real;
begin
  evals := evals + 1;
  fsin := sin(x)
end;

function fexp(x: real): real;
begin
  evals := evals + 1;
  fexp := exp(x)
end;

function fatan(x: real): real;
begin
  evals := evals + 1;
  fatan := 4.0 / (1.0 + x * x)
end;

function fsqrt(x: real): real;
begin
  evals := evals + 1;
  fsqrt := sqrt(x)
end;

function fbell(x: real): real;
begin
  evals := evals + 1;
  fbell := exp(-x * x / 2.0) / sqrt(2.0 * pi)
end;

function trapezoid(function f(x: real): real; a, b: real; n: integer): real;
var k: integer;
  h, s: real;
begin
  h := (b - a) / n;
  s := (f(a) + f(b)) / 2.0;
  for k := 1 to n - 1 do s := s + f(a + k * h);
  trapezoid := s * h
end;

function simpson(function f(x: real): real; a, b: real; n: integer): real;
var k: integer;
  h, s: real;
begin
  if odd(n) then n := n + 1;
  h := (b - a) / n;
  s := f(a) + f(b);
  for k := 1 to n - 1 do
    if odd(k) then s := s + 4.0 * f(a + k * h)
    else s := s + 2.0 * f(a + k * h);
  simpson := s * h / 3.0
end;

{ Adaptive Simpson: whole is the rule on [a, b], fa, fm, fb the values at
  its ends and middle; f is passed down each level of the recursion. }
function adapt(function f(x: real): real; a, b, eps, whole, fa, fm, fb: real;
  depth: integer): real;
var m, lm, rm, flm, frm, left, right: real;
begin
  if depth > depthmax then depthmax := depth;
  m := (a + b) / 2.0;
  lm := (a + m) / 2.0;
  rm := (m + b) / 2.0;
  flm := f(lm);
  frm := f(rm);
  left := (m - a) / 6.0 * (fa + 4.0 * flm + fm);
  right := (b - m) / 6.0 * (fm + 4.0 * frm + fb);
  if (depth >= 30) or (abs(left + right - whole) <= 15.0 * eps) then
    adapt := left + right + (left + right - whole) / 15.0
  else
    adapt := adapt(f, a, m, eps / 2.0, left, fa, flm, fm, depth + 1)
      + adapt(f, m, b, eps / 2.0, right, fm, frm, fb, depth + 1)
end;

function adaptive(function f(x: real): real; a, b, eps: real): real;
var fa, fm, fb: real;
begin
  fa := f(a);
  fm := f((a + b) / 2.0);
  fb := f(b);
  adaptive := adapt(f, a, b, eps, (b - a) / 6.0 * (fa + 4.0 * fm + fb), fa, fm, fb, 1)
end;

{ Romberg's table; the rows are printed when show is set. }
function romberg(function f(x: real): real; a, b: real; rows: integer;
  show: boolean): real;
var r: array [0..10, 0..10] of real;
  i, j, k, n: integer;
  h, s, p: real;
begin
  h := b - a;
  r[0, 0] := h * (f(a) + f(b)) / 2.0;
  n := 1;
  for i := 1 to rows - 1 do
  begin
    h := h / 2.0;
    s := 0.0;
    for k := 1 to n do s := s + f(a + (2 * k - 1) * h);
    n := n * 2;
    r[i, 0] := r[i - 1, 0] / 2.0 + h * s;
    p := 1.0;
    for j := 1 to i do
    begin
      p := p * 4.0;
      r[i, j] := r[i, j - 1] + (r[i, j - 1] - r[i - 1, j - 1]) / (p - 1.0)
    end
  end;
  if show then
    for i := 0 to rows - 1 do
    begin
      write('   ');
      for j := 0 to i do write(r[i, j]: 13: 10);
      writeln
    end;
  romberg := r[rows - 1, rows - 1]
end;

{ Applies a rule given as a parameter, which itself takes the integrand
  as a parameter, at several numbers of panels. }
procedure convergence(function rule(function g(x: real): real;
    a, b: real; n: integer): real;
  function f(x: real): real; a, b, exact: real);
var n: integer;
  v: real;
begin
  n := 2;
  while n <= 64 do
  begin
    evals := 0;
    v := rule(f, a, b, n);
    write(n: 7, v: 16: 12);
    fix((v - exact) * 1.0e9, 18, 3);
    writeln(evals: 7);
    n := n * 4
  end
end;

{ The double integral of x*y over the triangle 0 <= y <= x <= 1 by an
  inner integral whose integrand reaches the outer variable. }
function outer(x: real): real;

  function inner(y: real): real;
  begin
    evals := evals + 1;
    inner := x * y
  end;

begin
  outer := simpson(inner, 0.0, x, 8)
end;

{ The integral of x^2 + y^2 over the unit quarter-disc, pi/8, the same
  way: the inner integral over 0 <= y <= sqrt(1 - x^2), exact by Simpson's
  rule for its quadratic; the outer integrand is passed down through
  adaptive, adapt and its recursion. }
function quarter(x: real): real;
var lim: real;

  function moment(y: real): real;
  begin
    evals := evals + 1;
    moment := x * x + y * y
  end;

begin
  lim := 1.0 - x * x;
  if lim < 0.0 then lim := 0.0;
  quarter := simpson(moment, 0.0, sqrt(lim), 2)
end;

procedure quadrature;
var v: real;
  k: integer;
  e: real;
begin
  heading('Quadrature');
  writeln('   the integral of 4/(1+x^2) over [0, 1] is pi:');
  writeln('   trapezoidal rule:');
  writeln('    panels          value        error*1e9  evals');
  convergence(trapezoid, fatan, 0.0, 1.0, pi);
  writeln('   Simpson''s rule:');
  writeln('    panels          value        error*1e9  evals');
  convergence(simpson, fatan, 0.0, 1.0, pi);

  writeln('   adaptive Simpson to 1e-10:');
  writeln('   integrand        interval            value   evals  depth');
  evals := 0; depthmax := 0;
  v := adaptive(fsin, 0.0, pi, 1.0e-10);
  writeln('   sin x            [0, pi]  ', v: 15: 10, evals: 8, depthmax: 7);
  evals := 0; depthmax := 0;
  v := adaptive(fexp, 0.0, 1.0, 1.0e-10);
  writeln('   exp x            [0, 1]   ', v: 15: 10, evals: 8, depthmax: 7);
  evals := 0; depthmax := 0;
  v := adaptive(fsqrt, 0.0, 1.0, 1.0e-10);
  writeln('   sqrt x           [0, 1]   ', v: 15: 10, evals: 8, depthmax: 7);
  evals := 0; depthmax := 0;
  v := adaptive(fbell, -3.0, 3.0, 1.0e-10);
  writeln('   normal density   [-3, 3]  ', v: 15: 10, evals: 8, depthmax: 7);

  writeln('   Romberg''s table for exp x over [0, 1] (e - 1 = 1.7182818285):');
  evals := 0;
  v := romberg(fexp, 0.0, 1.0, 5, true);
  write('   after', evals: 3, ' evaluations the error is below 1e-9: ');
  yesno(abs(v - (exp(1.0) - 1.0)) < 1.0e-9);
  writeln;

  writeln('   the normal distribution by Romberg, 8 rows:');
  writeln('       x        P(0 < X < x)');
  for k := 1 to 6 do
  begin
    e := k * 0.5;
    writeln(e: 8: 2, romberg(fbell, 0.0, e, 8, false): 18: 12)
  end;

  evals := 0;
  v := simpson(outer, 0.0, 1.0, 8);
  writeln('   double integral of xy over the triangle:', v: 14: 10, ' (1/8) in', evals: 5, ' evaluations');
  evals := 0;
  v := adaptive(quarter, 0.0, 1.0, 1.0e-9);
  writeln('   x^2 + y^2 over the quarter disc:', v: 14: 10, ' (pi/8 =', pi / 8.0: 13: 10, ') in', evals: 6, ' evaluations')
end;

{ ------------------------------------------------------------------ }
{ 5. Roots of equations                                               }
{ ------------------------------------------------------------------ }

function wallis(x: real): real;
begin
  wallis := (x * x - 2.0) * x - 5.0
end;

function dwallis(x: real): real;
begin
  dwallis := 3.0 * x * x - 2.0
end;

function kepler(x: real): real;
begin
  { Kepler's equation E - e sin E = M with e = 0.5, M = 1 }
  kepler := x - 0.5 * sin(x) - 1.0
end;

function dkepler(x: real): real;
begin
  dkepler := 1.0 - 0.5 * cos(x)
end;

function fixpoint(x: real): real;
begin
  fixpoint := cos(x) - x
end;

function dfixpoint(x: real): real;
begin
  dfixpoint := -sin(x) - 1.0
end;

function bisect(function f(x: real): real; a, b, eps: real; var iters: integer): real;
var m, fa, fm: real;
begin
  iters := 0;
  fa := f(a);
  while b - a > eps do
  begin
    m := (a + b) / 2.0;
    fm := f(m);
    if (fm > 0.0) = (fa > 0.0) then
    begin
      a := m; fa := fm
    end
    else b := m;
    iters := iters + 1
  end;
  bisect := (a + b) / 2.0
end;

function newton(function f(x: real): real; function df(x: real): real;
  x, eps: real; var iters: integer): real;
label 9;
var dx: real;
begin
  iters := 0;
  repeat
    dx := f(x) / df(x);
    x := x - dx;
    iters := iters + 1;
    if iters >= 50 then goto 9
  until abs(dx) < eps;
9:
  newton := x
end;

function secant(function f(x: real): real; x0, x1, eps: real; var iters: integer): real;
var x2, f0, f1: real;
begin
  iters := 0;
  f0 := f(x0);
  f1 := f(x1);
  while (abs(x1 - x0) > eps) and (iters < 50) and (f1 <> f0) do
  begin
    x2 := x1 - f1 * (x1 - x0) / (f1 - f0);
    x0 := x1; f0 := f1;
    x1 := x2; f1 := f(x1);
    iters := iters + 1
  end;
  secant := x1
end;

procedure rootrow(name: packed array [lo..hi: integer] of char;
  function f(x: real): real; function df(x: real): real; a, b: real);
var k, n1, n2, n3: integer;
  r1, r2, r3: real;
begin
  r1 := bisect(f, a, b, 1.0e-12, n1);
  r2 := newton(f, df, (a + b) / 2.0, 1.0e-14, n2);
  r3 := secant(f, a, b, 1.0e-14, n3);
  write('   ');
  for k := lo to hi do write(name[k]);
  writeln(r1: 16: 11, n1: 4, r2: 16: 11, n2: 4, r3: 16: 11, n3: 4)
end;

procedure roots;
begin
  heading('Roots of equations');
  writeln('   equation            bisection       it      Newton       it      secant       it');
  rootrow('x^3 - 2x - 5 ', wallis, dwallis, 2.0, 3.0);
  rootrow('E - sin(E)/2 ', kepler, dkepler, 0.0, 2.0);
  rootrow('cos x - x    ', fixpoint, dfixpoint, 0.0, 1.0)
end;

{ ------------------------------------------------------------------ }
{ 6. Interpolation                                                    }
{ ------------------------------------------------------------------ }

{ The second derivatives of the natural cubic spline through (x, y),
  from the tridiagonal system solved by elimination. }
procedure spline(var x, y: table; n: integer; var m: table);
var c, d, r: table;
  i: integer;
  h0, h1, w: real;
begin
  m[0] := 0.0;
  m[n] := 0.0;
  for i := 1 to n - 1 do
  begin
    h0 := x[i] - x[i - 1];
    h1 := x[i + 1] - x[i];
    c[i] := h1;
    d[i] := 2.0 * (h0 + h1);
    r[i] := 6.0 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0)
  end;
  { forward elimination: the subdiagonal element of row i is h0 of row i }
  for i := 2 to n - 1 do
  begin
    w := (x[i] - x[i - 1]) / d[i - 1];
    d[i] := d[i] - w * c[i - 1];
    r[i] := r[i] - w * r[i - 1]
  end;
  m[n - 1] := r[n - 1] / d[n - 1];
  for i := n - 2 downto 1 do
    m[i] := (r[i] - c[i] * m[i + 1]) / d[i]
end;

function splineat(var x, y, m: table; n: integer; t: real): real;
var i: integer;
  h, a, b: real;
begin
  i := 1;
  while (i < n) and (t > x[i]) do i := i + 1;
  h := x[i] - x[i - 1];
  a := (x[i] - t) / h;
  b := (t - x[i - 1]) / h;
  splineat := a * y[i - 1] + b * y[i]
    + ((a * a * a - a) * m[i - 1] + (b * b * b - b) * m[i]) * h * h / 6.0
end;

{ Newton's divided differences, in place: c[k] becomes f[x0..xk]. }
procedure divided(var x, c: table; n: integer);
var i, j: integer;
begin
  for j := 1 to n do
    for i := n downto j do
      c[i] := (c[i] - c[i - 1]) / (x[i] - x[i - j])
end;

function newtonat(var x, c: table; n: integer; t: real): real;
var i: integer;
  s: real;
begin
  s := c[n];
  for i := n - 1 downto 0 do s := s * (t - x[i]) + c[i];
  newtonat := s
end;

function runge(x: real): real;
begin
  runge := 1.0 / (1.0 + 25.0 * x * x)
end;

procedure interpolation;
const n = 10;
var x, y, m, c: table;
  k: integer;
  t, es, ep, s, p: real;
begin
  heading('Interpolation of Runge''s function 1/(1+25x^2) at 11 even points');
  for k := 0 to n do
  begin
    x[k] := -1.0 + k * 0.2;
    y[k] := runge(x[k]);
    c[k] := y[k]
  end;
  spline(x, y, n, m);
  divided(x, c, n);
  writeln('        x        f(x)      spline  polynomial');
  es := 0.0;
  ep := 0.0;
  for k := 0 to 40 do
  begin
    t := -1.0 + k * 0.05;
    s := splineat(x, y, m, n, t);
    p := newtonat(x, c, n, t);
    if abs(s - runge(t)) > es then es := abs(s - runge(t));
    if abs(p - runge(t)) > ep then ep := abs(p - runge(t));
    if k mod 5 = 2 then
      writeln(t: 9: 3, runge(t): 12: 6, s: 12: 6, p: 12: 6)
  end;
  writeln('   largest error of the spline', es: 10: 6, ', of the polynomial', ep: 10: 6)
end;

{ ------------------------------------------------------------------ }
{ 7. Eigenvalues                                                      }
{ ------------------------------------------------------------------ }

procedure power;
const n = 4;
var a: matrix;
  v, w: vector;
  lambda, last, norm: real;
  i, j, it: integer;
  done: boolean;
begin
  heading('The dominant eigenvalue by the power method');
  { the second-difference matrix: eigenvalues 2 - 2 cos(k pi/5) }
  for i := 1 to n do
    for j := 1 to n do
      if i = j then a[i, j] := 2.0
      else if abs(i - j) = 1 then a[i, j] := -1.0
      else a[i, j] := 0.0;
  for i := 1 to n do v[i] := i;
  lambda := 0.0;
  it := 0;
  done := false;
  repeat
    last := lambda;
    for i := 1 to n do
    begin
      w[i] := 0.0;
      for j := 1 to n do w[i] := w[i] + a[i, j] * v[j]
    end;
    norm := 0.0;
    lambda := 0.0;
    for i := 1 to n do
    begin
      lambda := lambda + v[i] * w[i];
      norm := norm + v[i] * v[i]
    end;
    lambda := lambda / norm;
    norm := 0.0;
    for i := 1 to n do norm := norm + w[i] * w[i];
    norm := sqrt(norm);
    for i := 1 to n do v[i] := w[i] / norm;
    it := it + 1;
    done := (abs(lambda - last) < 1.0e-13) or (it >= 500)
  until done;
  writeln('   eigenvalue', lambda: 16: 11, ' after', it: 4, ' iterations');
  writeln('   expected  ', 2.0 - 2.0 * cos(4.0 * pi / 5.0): 16: 11);
  { the eigenvector, with its sign chosen so that the first component is positive }
  if v[1] < 0.0 then
    for i := 1 to n do v[i] := -v[i];
  write('   eigenvector');
  printvector(v, n, 10, 6)
end;

begin
  section := 0;
  writeln('Numerical methods');
  linear;
  hilbert;
  singular;
  leastsquares;
  fourier;
  convolution;
  differential;
  quadrature;
  roots;
  interpolation;
  power;
  writeln;
  writeln('end of the run')
end.
