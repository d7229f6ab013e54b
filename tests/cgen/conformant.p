{ Conformant array parameters: value and var, packed, two dimensions as
  nested schemas, two parameters of one schema sharing its bounds, a string
  constant as a packed actual, and a conformant array's row passed on to
  another (to a value schema: the standard forbids it, the default mode
  warns and makes the copy). }
program conformant(output);
type
  vec = array [1..5] of integer;
  mat = array [1..2, 0..2] of integer;
  word = packed array [1..4] of char;
var
  v, u: vec;
  w: array [-1..1] of integer;
  m: mat;
  s: word;
  i, j: integer;

function total(a: array [lo..hi: integer] of integer): integer;
var i, t: integer;
begin
  t := 0;
  for i := lo to hi do t := t + a[i];
  total := t
end;

procedure scale(var a: array [lo..hi: integer] of integer; k: integer);
var i: integer;
begin
  for i := lo to hi do a[i] := a[i] * k
end;

function sum2(var a: array [l1..h1: integer; l2..h2: integer] of integer): integer;
var i, t: integer;
begin
  t := 0;
  for i := l1 to h1 do t := t + total(a[i]);
  sum2 := t + (h1 - l1 + 1) * 1000 + (h2 - l2 + 1) * 100
end;

procedure swapall(var a, b: array [lo..hi: integer] of integer);
var i, t: integer;
begin
  for i := lo to hi do
  begin
    t := a[i]; a[i] := b[i]; b[i] := t
  end
end;

procedure shout(s: packed array [a..b: integer] of char);
var i: integer;
begin
  for i := b downto a do write(s[i]);
  writeln(' ', b - a + 1:1)
end;

procedure change(var s: packed array [a..b: integer] of char);
begin s[a] := 'X' end;

begin
  for i := 1 to 5 do v[i] := i;
  for i := -1 to 1 do w[i] := 10 * i;
  writeln(total(v):1, ' ', total(w):1);
  scale(v, 3); scale(w, -1);
  writeln(v[1]:1, ' ', v[5]:1, ' ', w[-1]:1, ' ', w[1]:1, ' ', total(v):1);
  for i := 1 to 2 do
    for j := 0 to 2 do m[i, j] := i * j;
  writeln(sum2(m):1);
  for i := 1 to 5 do u[i] := -i;
  swapall(v, u);
  writeln(v[1]:1, ' ', v[5]:1, ' ', u[1]:1, ' ', u[5]:1);
  s := 'abcd';
  shout(s);
  shout('xyz');
  change(s);
  writeln(s)
end.
