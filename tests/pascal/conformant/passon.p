program passon(output);
{ Conformant arrays passed on to other schemas (ISO 7185 6.6.3.8): the
  index type of a conformant array is its bound type, which must be
  compatible with the schema's and, for the schema to hold every array
  that can be passed, lie within it (here 1..10 within integer). }
type index = 1..10; small = 2..5;
var v: array [index] of integer; m: array [small, index] of integer;
  i, j: integer;

function sum(a: array [lo..hi: integer] of integer): integer;
var s, i: integer;
begin
  s := 0;
  for i := lo to hi do s := s + a[i];
  sum := s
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

begin
  for i := 1 to 10 do v[i] := i;
  writeln(valueon(v):1, ' ', sum(v):1);
  varon(v);
  writeln(sum(v):1);
  for i := 2 to 5 do
    for j := 1 to 10 do m[i, j] := i;
  writeln(rows(m):1)
end.
