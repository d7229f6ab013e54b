program accept(output);
{ Acceptance: several hundred checks over the whole language, each silent
  when it holds; a failed one names its number. The last line counts them. }
label 20, 99;
const
  n = 10; negn = -n; half = 0.5; letter = 'k'; greeting = 'hello';
  big = maxint; yes = true;
type
  colour = (red, orange, yellow, green, blue, indigo, violet);
  warm = red..yellow;
  digit = 0..9;
  lower = 'a'..'z';
  vec = array[1..n] of integer;
  grid = array[1..3, 1..4] of integer;
  name = packed array[1..5] of char;
  link = ^node;
  node = record key: integer; next: link end;
  shapekind = (circle, square, rect);
  shape = record
    id: char;
    case kind: shapekind of
      circle: (r: real);
      square: (side: integer);
      rect: (w, h: integer)
  end;
  sp = ^shape;
  charset = set of char;
  colours = set of colour;
  intfile = file of integer;
  recfile = file of node;
  complex = record re, im: real end;
  line30 = packed array[1..30] of char;
var
  checks, failures: integer;
  i, j, k: integer;
  x, y: real;
  b: boolean;
  c: char;
  col: colour;
  w: warm;
  d: digit;
  v, v2: vec;
  g: grid;
  nm: name;
  head, p, q: link;
  s: shape;
  ps: sp;
  cs: charset;
  cols: colours;
  f: intfile;
  t: text;
  z1, z2: complex;
  unp: array[1..8] of char;
  pk: packed array[1..4] of char;
  trace: integer;
  buf: line30;

procedure check(ok: boolean);
begin
  checks := checks + 1;
  if not ok then
  begin
    failures := failures + 1;
    writeln('check ', checks:1, ' failed')
  end
end;

procedure constants;
begin
  check(n = 10); check(negn = -10); check(half * 2 = 1); check(letter = 'k');
  nm := greeting; check(nm[1] = 'h'); check(nm[5] = 'o'); check(big = maxint); check(yes);
  check(-maxint < 0); check(maxint - maxint = 0); check(ord(letter) = 107); check('''' < 'a')
end;

procedure arithmetic;
begin
  i := 17; j := 5;
  check(i + j = 22); check(i - j = 12); check(i * j = 85); check(i div j = 3); check(i mod j = 2);
  check(-i div j = -3); check((-i) div j = -3); check(i div (-j) = -3);
  check((-i) mod j = 3); {nofpc}
  check(-i mod j = -2); check(7 div 7 = 1); check(0 mod 3 = 0); check(2 + 3 * 4 = 14);
  check((2 + 3) * 4 = 20); check(10 - 4 - 3 = 3); check(100 div 10 div 5 = 2); check(-2 * 3 = -6);
  check(abs(-5) = 5); check(sqr(-4) = 16); check(odd(7)); check(not odd(8)); check(odd(-1));
  check(succ(4) = 5); check(pred(-4) = -5); check(ord(12) = 12);
  x := 1.5; y := 0.25;
  check(x + y = 1.75); check(x - y = 1.25); check(x * y = 0.375); check(x / y = 6);
  check(7 / 2 = 3.5); check(i / 2 = 8.5); check(x > y); check(abs(-x) = x); check(sqr(x) = 2.25);
  check(trunc(3.99) = 3); check(trunc(-3.99) = -3); check(round(3.5) = 4); check(round(-3.5) = -4);
  check(round(3.49) = 3); check(round(-0.5) = -1); check(trunc(0.5) = 0);
  check(abs(sqrt(2) * sqrt(2) - 2) < 1e-12); check(sqrt(81) = 9); check(abs(sin(0)) < 1e-15);
  check(abs(cos(0) - 1) < 1e-15); check(abs(exp(0) - 1) < 1e-15); check(abs(ln(exp(3)) - 3) < 1e-12);
  check(abs(arctan(1) * 4 - 3.14159265358979) < 1e-12); check(abs(exp(1) - 2.718281828459045) < 1e-12);
  check(1e3 = 1000); check(1.5e-1 = 0.15); check(2 * half = 1.0)
end;

procedure logic;
var p1, q1: boolean;
begin
  p1 := true; q1 := false;
  check(p1 and not q1); check(p1 or q1); check(not (p1 and q1)); check((p1 or q1) and p1);
  check(q1 < p1); check(p1 >= q1); check(p1 <> q1); check((p1 = q1) = false); check(ord(p1) = 1);
  check(succ(false) = true); check(pred(true) = false); check(not q1 = p1);
  check((1 < 2) and (2 < 3)); check(not (1 > 2) or q1); check(('a' < 'b') = (1 < 2))
end;

procedure chars;
begin
  c := 'm';
  check(ord('a') = 97); check(chr(65) = 'A'); check(succ(c) = 'n'); check(pred(c) = 'l');
  check(ord(chr(200)) = 200); check(c > 'a'); check(c <= 'm'); check('0' < '9'); check('A' < 'a');
  check(chr(ord(c) - 32) = 'M'); check(ord(' ') = 32)
end;

procedure enums;
begin
  col := green;
  check(ord(red) = 0); check(ord(violet) = 6); check(succ(col) = blue); check(pred(col) = yellow);
  check(col > yellow); check(col < violet); check(ord(col) = 3);
  w := orange; check(succ(w) = yellow); check(w < yellow); check(ord(w) = 1);
  d := 9; check(d = 9); check(d - 10 = -1); check(pred(d) = 8);
  c := 'q'; check(c in ['a'..'z'])
end;

procedure arrays;
var e, k: integer; cl: colour; r: array[colour] of integer; bools: array[boolean] of char; ch: array['a'..'c'] of integer;
begin
  for e := 1 to n do v[e] := e * e;
  check(v[1] = 1); check(v[10] = 100); check(v[n div 2] = 25);
  v2 := v; v[1] := -1; check(v2[1] = 1); check(v[1] = -1);
  for e := 1 to 3 do for k := 1 to 4 do g[e, k] := e * 10 + k;
  check(g[2, 3] = 23); check(g[3][4] = 34); check(g[1, 1] + g[3, 4] = 45);
  for cl := red to violet do r[cl] := ord(cl);
  check(r[blue] = 4); check(r[red] = 0);
  bools[false] := 'F'; bools[true] := 'T'; check(bools[1 > 0] = 'T'); check(bools[odd(2)] = 'F');
  ch['a'] := 1; ch['b'] := 2; ch['c'] := 3; check(ch['a'] + ch['b'] + ch['c'] = 6);
  nm := 'apple'; check(nm = 'apple'); check(nm < 'apply'); check(nm > 'Apple'); check(nm[3] = 'p');
  nm[1] := 'A'; check(nm = 'Apple'); check(nm <> 'apple')
end;

procedure records;
var r1, r2: complex; pt: record a: integer; inner: record b, c: char end end;
begin
  r1.re := 1; r1.im := 2; r2 := r1; r1.re := 5;
  check(r2.re = 1); check(r2.im = 2); check(r1.re = 5);
  pt.a := 3; pt.inner.b := 'x'; pt.inner.c := 'y';
  check(pt.a = 3); check(pt.inner.b = 'x'); check(pt.inner.c = 'y');
  with pt, inner do begin a := 4; b := 'p' end;
  check(pt.a = 4); check(pt.inner.b = 'p');
  with r1 do begin re := 10; im := re * 2 end;
  check(r1.im = 20)
end;

procedure variants;
begin
  s.id := 'a'; s.kind := circle; s.r := 1.5; check(s.r = 1.5); check(s.kind = circle);
  s.kind := rect; s.w := 2; s.h := 3; check(s.w * s.h = 6);
  s.kind := square; s.side := 7; check(s.side = 7); check(s.id = 'a');
  new(ps, rect); ps^.kind := rect; ps^.w := 4; ps^.h := 5; check(ps^.w + ps^.h = 9);
  dispose(ps, rect);
  new(ps); ps^.kind := circle; ps^.r := 2; check(ps^.r = 2); dispose(ps)
end;

procedure sets;
var e: integer;
begin
  cs := ['a', 'e', 'i', 'o', 'u'];
  check('e' in cs); check(not ('b' in cs)); check(['a', 'e'] <= cs); check(cs >= ['u']);
  check(cs - ['a'] = ['e', 'i', 'o', 'u']); check(cs * ['a', 'b'] = ['a']); check(cs + ['b'] >= cs);
  check([] <= cs); check([] = cs - cs); check(['a'..'c'] = ['a', 'b', 'c']); check(cs <> []);
  cols := [red..yellow, violet];
  check(orange in cols); check(not (green in cols)); check(cols - [red..yellow] = [violet]);
  e := 3; check(e in [1..5]); check(not (e in [4..6])); check([e..e + 2] = [3, 4, 5]); check([e + 1..e] = []);
  check([1, 2] * [3] = []); check(([1, 2] <> [1]) and ([1] <= [1, 2]))
end;

procedure pointers;
var count, k: integer;
begin
  head := nil; check(head = nil);
  for k := 1 to 5 do begin new(p); p^.key := k; p^.next := head; head := p end;
  check(head^.key = 5); check(head^.next^.key = 4); check(head^.next^.next^.next^.next^.key = 1);
  check(head^.next^.next^.next^.next^.next = nil);
  count := 0; p := head; while p <> nil do begin count := count + p^.key; p := p^.next end;
  check(count = 15);
  q := head; check(q = head); q := head^.next; check(q <> head);
  while head <> nil do begin p := head; head := head^.next; dispose(p) end;
  check(head = nil)
end;

procedure files;
var r: node; rf: recfile; sum, k: integer;
begin
  rewrite(f); for k := 1 to 5 do write(f, k * 10);
  reset(f); check(f^ = 10); get(f); check(f^ = 20); read(f, k); check(k = 20); check(f^ = 30);
  sum := 0; while not eof(f) do begin read(f, k); sum := sum + k end; check(sum = 120); check(eof(f));
  rewrite(f); f^ := 7; put(f); reset(f); read(f, k); check(k = 7); check(eof(f));
  rewrite(rf); r.key := 1; r.next := nil; write(rf, r); r.key := 2; write(rf, r);
  reset(rf); read(rf, r); check(r.key = 1); check(rf^.key = 2); check(not eof(rf))
end;

procedure textio;
var line: packed array[1..5] of char; ci: integer;
begin
  rewrite(t);
  writeln(t, 42:4, -7:3, 'ab':3);
  writeln(t, 2.5:6:2, true:6);
  writeln(t);
  write(t, 'end');
  reset(t);
  read(t, i); check(i = 42); read(t, j); check(j = -7); read(t, c); check(c = ' '); read(t, c); check(c = 'a');
  check(not eoln(t)); read(t, c); check(c = 'b'); check(eoln(t)); readln(t);
  read(t, x); check(x = 2.5); for ci := 1 to 6 do read(t, c); check(c = 'e'); check(eoln(t));
  read(t, c); check(c = ' '); check(eoln(t)); readln(t);
  for ci := 1 to 3 do read(t, line[ci]); check(line[1] = 'e'); check(line[3] = 'd'); check(eoln(t));
  readln(t); check(eof(t));
  rewrite(t); write(t, 'x'); reset(t); check(t^ = 'x'); get(t); check(eoln(t));
  check(t^ = ' ') {nofpc}
end;

{ The first line of t into buf, padded with dots. }
procedure emit;
var e: integer; ch: char;
begin
  reset(t);
  for e := 1 to 30 do buf[e] := '.';
  e := 0;
  while not eoln(t) do begin e := e + 1; read(t, ch); buf[e] := ch end
end;

procedure formats;
var r: real;
begin
  nm := 'hello';
  rewrite(t); writeln(t, 42:5); emit; check(buf = '   42.........................');
  rewrite(t); writeln(t, -42:1); emit; check(buf = '-42...........................');
  rewrite(t); writeln(t, 0:3, 7:1, -1:3); emit; check(buf = '  07 -1.......................');
  rewrite(t); writeln(t, 'abc':5, 'x':3); emit; check(buf = '  abc  x......................');
  rewrite(t); writeln(t, true:6, false:6); emit; check(buf = '  true false..................');
  rewrite(t); writeln(t, false:2, true:1); emit; check(buf = 'fat...........................');
  rewrite(t); writeln(t, nm:7, nm:3); emit; check(buf = '  hellohel....................');
  r := 3.14159; rewrite(t); writeln(t, r:8:3); emit; check(buf = '   3.142......................');
  r := -0.5; rewrite(t); writeln(t, r:5:1); emit; check(buf = ' -0.5.........................');
  r := 0.125; rewrite(t); writeln(t, r:1:2, -r:6:2); emit; check(buf = '0.13 -0.13....................');
  r := 1234.5; rewrite(t); writeln(t, r:3:1); emit; check(buf = '1234.5........................');
  r := 99.96; rewrite(t); writeln(t, r:5:1, r:7:3); emit; check(buf = '100.0 99.960..................');
  r := 2; rewrite(t); writeln(t, r / 3:1:4); emit; check(buf = '0.6667........................');
  rewrite(t); writeln(t, 'a', 'b':2, 'c':3); emit; check(buf = 'a b  c........................');
  rewrite(t); write(t, 1:2); write(t, 2:2); writeln(t); emit; check(buf = ' 1 2..........................');
  r := 3.14; rewrite(t); writeln(t, r:9); emit; check(buf = ' 3.1E+000.....................'); {nofpc}
  r := -1.5; rewrite(t); writeln(t, r:12); emit; check(buf = '-1.5000E+000..................'); {nofpc}
  r := 2.5; rewrite(t); writeln(t, r); emit; check(buf = ' 2.50000000000000E+000........'); {nofpc}
  r := 1e-10; rewrite(t); writeln(t, r:10); emit; check(buf = ' 1.00E-010....................'); {nofpc}
  rewrite(t); writeln(t, 42); emit; check(buf = '42............................'); {nofpc}
  rewrite(t); writeln(t, true, false); emit; check(buf = 'truefalse.....................'); {nofpc}
  rewrite(t); writeln(t, maxint:1); emit; check(buf = '9223372036854775807...........') {nofpc}
end;

procedure more;
var e, m: integer; a3: array[1..2, 1..2, 1..2] of integer; s1, s2: set of 0..63; cl: colour;
  sub: 5..15; r: real;
begin
  for e := 1 to 2 do for m := 1 to 2 do begin a3[e, m, 1] := e * m; a3[e][m][2] := -e * m end;
  check(a3[2, 2, 1] = 4); check(a3[2][1, 2] = -2); check(a3[1, 1][1] = 1);
  s1 := [0, 10..20, 63]; s2 := [15..30];
  check(63 in s1); check(0 in s1); check(not (21 in s1)); check(s1 * s2 = [15..20]);
  check(s1 + s2 = [0, 10..30, 63]); check(s2 - s1 = [21..30]); check(s1 - s2 = [0, 10..14, 63]);
  check(not (s1 <= s2)); check([15..20] <= s1); check([] + [] = []);
  cl := indigo; check(cl in [blue..violet]); check(not (cl in [red..green])); check([cl] = [indigo]);
  sub := 5; check(sub + sub = 10); sub := 15; check(sub = 15); check(pred(sub) = 14);
  check(ord(pred(violet)) = 5); check(succ(red) = orange); check(red < violet);
  r := 10; check(r / 4 = 2.5); check(r * r = 100); check(-r = -10); check(r - 20 = -10);
  check(trunc(r / 3) = 3); check(round(r / 4) = 3); check(round(-r / 4) = -3); check(abs(r - 10.5) = 0.5);
  check(1 / 4 + 1 / 4 = 0.5); check(2.5e2 = 250); check(100e-2 = 1);
  check(maxint div maxint = 1); check(maxint mod maxint = 0); check(-maxint div maxint = -1);
  check(9223372036854775807 = maxint); check(maxint div 2 = 4611686018427387903); {nofpc}
  check(chr(ord('z')) = 'z'); check(ord(succ(chr(64))) = 65);
  check(('abc' < 'abd') and ('abc' = 'abc') and ('b' > 'a'));
  e := 0; m := 0;
  while e < 10 do begin e := e + 1; if odd(e) then m := m + e end; check(m = 25);
  repeat e := e - 3 until e < 0; check(e = -2)
end;

procedure control;
var e, m: integer; cc: char; cl: colour;
begin
  m := 0; for e := 1 to 10 do m := m + e; check(m = 55);
  m := 0; for e := 10 downto 1 do m := m * 2 + 1; check(m = 1023);
  m := 0; for e := 5 to 4 do m := m + 1; check(m = 0);
  m := 0; for cc := 'a' to 'e' do m := m + 1; check(m = 5);
  m := 0; for cl := red to violet do m := m + ord(cl); check(m = 21);
  m := 0; while m < 100 do m := m + 7; check(m = 105);
  m := 0; repeat m := m + 1 until m = 3; check(m = 3);
  m := 10; repeat m := m - 1 until true; check(m = 9);
  if m = 9 then m := 1 else m := 2; check(m = 1);
  if m = 9 then m := 1 else if m = 1 then m := 3; check(m = 3);
  m := 0;
  for e := 1 to 6 do
    case e of
      1, 3, 5: m := m + 1;
      2: m := m + 10;
      4, 6: m := m + 100
    end;
  check(m = 213);
  col := violet;
  case col of red: m := 0; violet: m := 7; orange, yellow, green, blue, indigo: m := -1 end;
  check(m = 7);
  case 'x' of 'x': m := 1; 'y': m := 2 end; check(m = 1);
  case true of false: m := 0; true: m := 5 end; check(m = 5)
end;

procedure jumps;
label 1, 2;
var e: integer;
  procedure escape; begin goto 2 end;
begin
  e := 0;
1: e := e + 1;
  if e < 5 then goto 1;
  check(e = 5);
  escape;
  check(false);
2: check(e = 5)
end;

function fact(m: integer): integer;
begin if m <= 1 then fact := 1 else fact := m * fact(m - 1) end;

function fib(m: integer): integer;
begin if m < 2 then fib := m else fib := fib(m - 1) + fib(m - 2) end;

procedure swap(var a, b: integer);
var tmp: integer;
begin tmp := a; a := b; b := tmp end;

procedure noswap(a, b: integer);
var tmp: integer;
begin tmp := a; a := b; b := tmp end;

function iseven(m: integer): boolean; forward;
function isodd(m: integer): boolean;
begin if m = 0 then isodd := false else isodd := iseven(m - 1) end;
function iseven;
begin if m = 0 then iseven := true else iseven := isodd(m - 1) end;

function apply(function fn(a: integer): integer; a: integer): integer;
begin apply := fn(a) end;

function sq(a: integer): integer;
begin sq := a * a end;

procedure repeatp(procedure pr; times: integer);
var e: integer;
begin for e := 1 to times do pr end;

procedure bump;
begin trace := trace + 1 end;

procedure routines;
var a1, b1, base: integer;
  function addbase(a: integer): integer; begin addbase := a + base end;
  procedure inner; begin base := base + 100 end;
begin
  check(fact(5) = 120); check(fact(10) = 3628800); check(fib(15) = 610);
  a1 := 1; b1 := 2; swap(a1, b1); check((a1 = 2) and (b1 = 1));
  noswap(a1, b1); check(a1 = 2);
  check(iseven(10)); check(isodd(7)); check(not iseven(3));
  check(apply(sq, 7) = 49);
  base := 5; check(apply(addbase, 1) = 6);
  repeatp(inner, 3); check(base = 305);
  trace := 0; repeatp(bump, 4); check(trace = 4)
end;

procedure levels(m: integer);
var own: integer;
  procedure down;
    procedure further; begin own := own + m end;
  begin further end;
begin
  own := m * 10;
  if m > 0 then levels(m - 1);
  down;
  check(own = m * 11)
end;

{nofpc-begin}
function total(a: array[lo..hi: integer] of integer): integer;
var e, s1: integer;
begin s1 := 0; for e := lo to hi do s1 := s1 + a[e]; total := s1 end;

procedure scale(var a: array[lo..hi: integer] of integer; by: integer);
var e: integer;
begin for e := lo to hi do a[e] := a[e] * by end;

function lengthof(sv: packed array[lo..hi: integer] of char): integer;
begin lengthof := hi - lo + 1 end;

procedure conformant;
var small: array[-1..1] of integer; k: integer;
begin
  for k := 1 to n do v[k] := k;
  check(total(v) = 55);
  small[-1] := 5; small[0] := 6; small[1] := 7; check(total(small) = 18);
  scale(small, 2); check(small[1] = 14);
  check(lengthof('abc') = 3); check(lengthof(nm) = 5)
end;
{nofpc-end}

procedure packing;
var k: integer;
begin
  for k := 1 to 8 do unp[k] := chr(ord('a') + k - 1);
  pack(unp, 3, pk); check(pk = 'cdef');
  pk := 'WXYZ'; unpack(pk, unp, 5); check(unp[5] = 'W'); check(unp[8] = 'Z'); check(unp[4] = 'd')
end;

procedure nonlocal;
label 10;
  procedure deep(m: integer);
  begin if m = 0 then goto 10 else deep(m - 1) end;
begin
  deep(50);
10: check(true)
end;

begin
  checks := 0; failures := 0;
  constants; arithmetic; logic; chars; enums; arrays; records; variants; sets;
  pointers; files; textio; formats; more; control; jumps; routines; levels(3);
  conformant; {nofpc}
  packing; nonlocal;
  goto 20;
99: check(false);
20: check(checks > 0);
  z1.re := 1; z1.im := -1; z2 := z1; check(z2.im = -1);
  if failures = 0 then writeln(checks:1, ' checks passed')
  else writeln(failures:1, ' of ', checks:1, ' checks failed')
end.
