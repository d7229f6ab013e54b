program passon(output);
{ Conformant arrays passed on to other schemas (ISO 7185 6.6.3.8): the
  index type of a conformant array is its bound type, which must be
  compatible with the schema's and, for the schema to hold every array
  that can be passed, lie within it (here 1..10 within integer). A
  conformant array, or a row of one, is passed on to variable schemas
  only; a component of its fixed component type is an array like any
  other, passed to a value schema too (6.6.3.7.2). }
type index = 1..10; small = 2..5; pair = array [1..2] of integer;
var v: array [index] of integer; m: array [small, index] of integer;
  ps: array [small] of pair;
  i, j: integer;

function sum(var a: array [lo..hi: integer] of integer): integer;
var s, i: integer;
begin
  s := 0;
  for i := lo to hi do s := s + a[i];
  sum := s
end;

{ a value schema: the callee's own copy }
function product(a: array [lo..hi: integer] of integer): integer;
var i: integer;
begin
  for i := lo + 1 to hi do a[lo] := a[lo] * a[i];
  product := a[lo]
end;

procedure double(var a: array [lo..hi: integer] of integer);
var i: integer;
begin
  for i := lo to hi do a[i] := 2 * a[i]
end;

{ a value conformant array and a variable one, of the narrower bound type }
function valueon(a: array [lo..hi: index] of integer): integer;
begin
  double(a);
  valueon := sum(a)
end;

procedure varon(var a: array [lo..hi: index] of integer);
begin
  double(a)
end;

{ rows of a two-dimensional one }
function rows(var x: array [a..b: small; c..d: index] of integer): integer;
var r, t: integer;
begin
  t := 0;
  for r := a to b do t := t + sum(x[r]);
  rows := t
end;

{ components of a fixed array type, to a value schema }
function pairs(x: array [a..b: small] of pair): integer;
var r, t: integer;
begin
  t := 0;
  for r := a to b do t := t + product(x[r]);
  pairs := t + x[a][1]
end;

begin
  for i := 1 to 10 do v[i] := i;
  writeln(valueon(v):1, ' ', sum(v):1);
  varon(v);
  writeln(sum(v):1);
  for i := 2 to 5 do
    for j := 1 to 10 do m[i, j] := i;
  writeln(rows(m):1);
  for i := 2 to 5 do begin
    ps[i][1] := i; ps[i][2] := i + 1
  end;
  writeln(pairs(ps):1, ' ', product(ps[3]):1, ' ', ps[2][1]:1)
end.
