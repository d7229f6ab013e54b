program congruent(output);
{ Congruent parameter lists (ISO 7185 6.6.3.6): the same sections with the
  same kinds and types, the names free; procedural parameters whose own
  lists hold procedural parameters; functions of a pointer result and of a
  type named twice; a routine passed to itself through a parameter; a
  nested routine passed down a recursion reaches the frame it was passed
  from. }
type ptr = ^integer; number = integer;
var k: integer; gp: ptr;

procedure twice(procedure q(x, y: integer; var z: integer); n: integer);
var r: integer;
begin q(n, n + 1, r); write(r:1, ' '); q(n + 2, n + 3, r); writeln(r:1) end;

procedure add(a, b: integer; var c: integer);
begin c := a + b end;

function compose(function f(x: integer): integer; function g(y: number): number; x: integer): integer;
begin compose := f(g(x)) end;

function inc(x: integer): integer; begin inc := x + 1 end;
function dbl(x: number): number; begin dbl := x * 2 end;

function nest(function f(function g(y: integer): integer; z: integer): integer): integer;
begin nest := f(dbl, 5) end;

function app(function h(w: integer): integer; v: integer): integer;
begin app := h(v) + 100 end;

function deref(function f: ptr): integer;
var p: ptr;
begin p := f; deref := p^ end;

function getp: ptr; begin getp := gp end;

procedure counter(n: integer; procedure report);
var local: integer;
  procedure mine; begin writeln('level ', n:1, ' local ', local:1) end;
begin
  local := n * 10;
  if n < 3 then counter(n + 1, mine) else report;
  if n = 1 then report
end;

procedure top; begin writeln('top') end;

function recf(n: integer; function s(m: integer): integer): integer;
begin if n = 0 then recf := 1 else recf := n * s(n - 1) end;

function fac(n: integer): integer; begin fac := recf(n, fac) end;

begin
  twice(add, 1);
  writeln(compose(inc, dbl, 5):1, ' ', compose(dbl, inc, 5):1);
  writeln(nest(app):1);
  new(gp); gp^ := 42; writeln(deref(getp):1);
  counter(1, top);
  writeln(fac(10):1)
end.
