program manboy(output);
{ Knuth's man-or-boy test and other uses of routines passed as parameters
  that must keep the activation they were passed from. }
var
  fails, i: integer;
  k: integer;
  s: real;

procedure check(ok: boolean; k: integer);
begin
  if ok then writeln('PASS ', k:1) else begin writeln('FAIL ', k:1); fails := fails + 1 end
end;

function a(k: integer; function x1: integer; function x2: integer; function x3: integer;
           function x4: integer; function x5: integer): integer;
  function b: integer;
  begin
    k := k - 1;
    b := a(k, b, x1, x2, x3, x4)
  end;
begin
  if k <= 0 then a := x4 + x5 else a := b
end;

function one: integer; begin one := 1 end;
function minusone: integer; begin minusone := -1 end;
function zero: integer; begin zero := 0 end;

{ Each level passes its own nested function down; the innermost call must
  see every level's own local. }
function chain(n: integer; function up(d: integer): integer): integer;
var mine: integer;
  function here(d: integer): integer;
  begin
    if d = 0 then here := mine else here := mine * 10 + up(d - 1)
  end;
begin
  mine := n;
  if n = 1 then chain := here(3)
  else chain := chain(n - 1, here)
end;

function base(d: integer): integer;
begin base := 0 end;

procedure jensen(var i: integer; lo, hi: integer; function term: real; var s: real);
begin
  s := 0;
  i := lo;
  while i <= hi do begin s := s + term; i := i + 1 end
end;

function recip: real;
begin recip := 1 / k end;

function sq: real;
begin sq := k * k end;

begin
  fails := 0;
  for i := 0 to 10 do write(a(i, one, minusone, minusone, one, zero):5);
  writeln;
  check(a(10, one, minusone, minusone, one, zero) = -67, 1);
  i := chain(4, base);
  writeln(i:1);
  check(i = 64, 2);
  jensen(k, 1, 10, sq, s);
  check(s = 385, 3);
  jensen(k, 1, 4, recip, s);
  writeln(s:10:6);
  check(abs(s - 25 / 12) < 1e-12, 4);
  if fails = 0 then writeln('all passed') else writeln(fails:1, ' failed')
end.
