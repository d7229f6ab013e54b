program procedural(output);
{ Conformant array parameters in the parameter lists of procedural and
  functional parameters (ISO 7185 6.6.3.6): the schemas of the formal
  and the actual routine are equivalent, their bound identifiers may
  differ; a two-dimensional schema written both ways; bound identifiers
  used by a routine nested in the one they belong to. }
type vec = array[1..5] of integer; mat = array[1..2, 0..2] of integer;
var v: vec; w: array[-2..2] of integer; m: mat; i, j: integer;

function sum(a: array[l..h: integer] of integer): integer;
var i, t: integer;
begin t := 0; for i := l to h do t := t + a[i]; sum := t end;

function vsum(var a: array[l..h: integer] of integer): integer;
var i, t: integer;
begin t := 0; for i := l to h do t := t + a[i]; vsum := t + a[l] end;

function total(function f(var b: array[l..h: integer] of integer): integer;
               var a: array[lo..hi: integer] of integer): integer;
begin total := f(a) * 10 + (hi - lo) end;

procedure fill(var a: array[l..h: integer] of integer; k: integer);
var i: integer;
begin for i := l to h do a[i] := i * k end;

procedure apply(procedure p(var a: array[l..h: integer] of integer; n: integer);
                var x: vec; var y: array[m..n: integer] of integer);
begin p(x, 2); p(y, 3) end;

procedure grid(var a: array[l1..h1: integer] of array[l2..h2: integer] of integer);
var i, j: integer;
  procedure corners;
  begin writeln(l1:1, h1:2, l2:2, h2:2, ' ', a[l1, l2]:1, a[h1, h2]:2) end;
begin
  for i := l1 to h1 do for j := l2 to h2 do a[i, j] := 10 * i + j;
  corners
end;

procedure each(procedure g(var a: array[p..q: integer; r..s: integer] of integer));
begin g(m) end;

begin
  apply(fill, v, w);
  writeln(sum(v):1, ' ', sum(w):1, ' ', w[-2]:1);
  writeln(total(vsum, v):1, ' ', total(vsum, w):1);
  each(grid);
  i := 0; for j := 0 to 2 do i := i + m[2, j]; writeln(i:1, ' ', sum(m[1]):1)
end.
