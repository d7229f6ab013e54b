program symbols(output);
{ Every special symbol and word symbol, with a comment between any two
  tokens, none where none is needed, and the directive forward in any
  case; each token ends where the longest symbol does. }
label 0007, 12;
const c1 = +5; c2 = -c1; c3 = 'x';
type r = record a: integer; b: real end; s = set of 0..9; p = ^r;
var i, j: integer; x: real; q: p; t: s; ok: boolean; v: array[1..3] of integer;
  w: packed array[1..2] of char;
procedure later(var k: integer); FORWARD;
function twice(k: integer): integer; Forward;
procedure later; begin k := twice(k) end;
function twice; begin twice := k * 2 end;
begin
  i{}:={}1(**);j:=i+2*3-4 div 2 mod 3{x}; writeln(i:1,j:3);
  if(i<j)and(j>i)and(i<=j)and(j>=i)and(i<>j)and not(i=j)then writeln('rel');
  x:=i/j;writeln(x:5:2);
  t:=[1..3,5];t:=t+[7]-[2]*[2,3];ok:=[1]<=t;ok:=ok and(t>=[3])and(5 in t);writeln(ord(ok):1);
  new(q);q^.a:=c1;q^.b:=c2;with q^ do writeln(a:1,b:5:1);
  v[1]:=1;v[2]:=2;v[3]:=v[1]+v[2];writeln(v[3]:1);
  w:='(*';writeln(w,'*)',c3);
  i:=7;later(i);writeln(i:1);
  goto 7;
  writeln('skipped');
  goto 12;
  7:;
  12:writeln(i:1{}, {(*}j:1);
  if i=14 then i:=0 else{a}{b}(*c*)i:=1;
  case i of 0:writeln('case');1:end;
  repeat i:=i+1 until i>=3;
  while i>0 do i:=i-1;
  for i:=1 to 2 do for j:=2 downto 1 do x:=i*j;
  writeln(x:3:1, ' ', ord(nil = q):1)
end.
