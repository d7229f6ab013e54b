{ Routines whose locals take more than a few pages, entered through a
  check of the stack: functions, nested routines that reach their
  parents' variables, conformant and value parameters, routines passed as
  parameters, recursion. }
program bigframes(output);
type
  block = array [1..2000] of integer;
  pair = record a, b: integer end;
var
  g: block;
  i: integer;
  pr: pair;

function sum(var b: block; n: integer): integer;
var local: block; k, s: integer;
begin
  local := b;
  s := 0;
  for k := 1 to n do s := s + local[k];
  sum := s
end;

procedure outer(depth: integer);
var mine: block; count: integer;
  procedure inner;
  var more: block;
  begin
    more[1] := depth;
    mine[1] := mine[1] + more[1];
    count := count + 1
  end;
begin
  mine[1] := 0; count := 0;
  inner; inner;
  if depth > 0 then outer(depth - 1);
  write(mine[1]:1, '/', count:1, ' ')
end;

function total(a: array [lo..hi: integer] of integer; p: pair): integer;
var copy: block; k, s: integer;
begin
  s := p.a * p.b;
  for k := lo to hi do begin copy[k - lo + 1] := a[k]; s := s + copy[k - lo + 1] end;
  total := s
end;

function apply(function f(var b: block; n: integer): integer; n: integer): integer;
begin
  apply := f(g, n)
end;

function fact(n: integer): integer;
var pad: block;
begin
  pad[n + 1] := n;
  if n <= 1 then fact := 1 else fact := pad[n + 1] * fact(n - 1)
end;

begin
  for i := 1 to 2000 do g[i] := i;
  writeln(sum(g, 10):1, ' ', apply(sum, 100):1);
  outer(2);
  writeln;
  pr.a := 3; pr.b := 4;
  writeln(total(g, pr):1, ' ', fact(10):1)
end.
