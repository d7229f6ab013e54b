{ Procedural and functional parameters: required routines' stand-ins, a
  nested routine passed with its environment, a parameter passed on, and
  recursion through a passed routine. }
program procparams(output);
var base: integer;

function sqr2(x: integer): integer;
begin sqr2 := x * x end;

function apply(function f(x: integer): integer; n: integer): integer;
begin apply := f(n) end;

function twice(function f(x: integer): integer; n: integer): integer;
begin twice := apply(f, apply(f, n)) end;

procedure each(procedure p(i: integer); lo, hi: integer);
var i: integer;
begin for i := lo to hi do p(i) end;

procedure run(n: integer);
var acc: integer;
  procedure add(i: integer);
  begin acc := acc + i * n + base end;
  function plus(x: integer): integer;
  begin plus := x + n end;
begin
  acc := 0;
  each(add, 1, 4);
  writeln('run ', n:1, ': ', acc:1, ' ', twice(plus, 0):1);
  if n > 1 then run(n - 1)
end;

function fixed(function f(x: real): real; lo, hi: real): real;
var mid: real;
begin
  mid := (lo + hi) / 2;
  if hi - lo < 1e-9 then fixed := mid
  else if f(mid) > 0 then fixed := fixed(f, lo, mid)
  else fixed := fixed(f, mid, hi)
end;

function g(x: real): real;
begin g := x * x - 2 end;

procedure callp(procedure p);
begin p end;

procedure hello;
begin writeln('hello') end;

begin
  base := 1;
  writeln(apply(sqr2, 7):1, ' ', twice(sqr2, 3):1);
  run(3);
  writeln(fixed(g, 0, 2):10:6);
  callp(hello)
end.
