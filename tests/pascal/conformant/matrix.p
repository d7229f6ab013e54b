program matrix(output);
{ Conformant schemas of two dimensions (one schema with two index specs, and
  one nested in another); arrays passed on from one conformant parameter to
  another. }
type m23 = array[1..2, 1..3] of real; m32 = array[1..3, 1..2] of real;
  m22 = array[1..2, 1..2] of real;
var a: m23; b: m32; c: m22; i, j: integer;
procedure mul(var x: array[xl..xh: integer; yl..yh: integer] of real;
              var y: array[ul..uh: integer] of array[vl..vh: integer] of real;
              var z: array[pl..ph: integer; ql..qh: integer] of real);
var i, j, k: integer; s: real;
begin
  for i := pl to ph do
    for j := ql to qh do
    begin
      s := 0;
      for k := yl to yh do s := s + x[i, k] * y[k][j];
      z[i, j] := s
    end
end;
procedure show(var z: array[l1..h1: integer; l2..h2: integer] of real);
var i, j: integer;
begin
  for i := l1 to h1 do begin for j := l2 to h2 do write(z[i, j]:6:1); writeln end
end;
procedure showall(var z: array[l1..h1: integer; l2..h2: integer] of real);
begin show(z); writeln(h1 - l1 + 1:1, 'x', h2 - l2 + 1:1) end;
begin
  for i := 1 to 2 do for j := 1 to 3 do a[i, j] := i + j;
  for i := 1 to 3 do for j := 1 to 2 do b[i, j] := i * j;
  mul(a, b, c);
  showall(c); showall(a)
end.
