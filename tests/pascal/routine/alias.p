program alias(output);
{ A variable parameter is the variable the actual parameter denoted when
  the call began: changing the index or the pointer that selected it does
  not move it; two parameters may denote one variable; a function's
  result may be assigned from a routine nested in it, and a call of the
  function inside its own block is a new activation. }
type pr = ^rec; rec = record v: integer; next: pr end;
var a: array[1..5] of integer; i, n: integer; p, q: pr;
procedure two(var x: integer; var j: integer);
begin j := j + 1; x := 100 + j end;
procedure same(var x, y: integer);
begin x := 1; y := y + 10; writeln(x:1, ' ', y:1) end;
procedure viaptr(var x: integer);
begin p := q; x := 77 end;
function f: integer;
begin if n > 0 then begin n := n - 1; f := f + 2 end else f := 0 end;
function g(x: integer): integer;
  function h: integer; begin h := x * 10 end;
  procedure setg; begin g := h + 1 end;
begin if x > 0 then setg else g := 0 end;
function outer(k: integer): integer;
  function inner(j: integer): integer;
  begin if j = 0 then inner := 0 else begin outer := j; inner := outer(j - 1) + 1 end end;
begin outer := -1; if k > 0 then k := inner(k) end;
begin
  for i := 1 to 5 do a[i] := 0;
  i := 2; two(a[i], i); writeln(a[2]:1, ' ', a[3]:1, ' ', i:1);
  i := 3; same(i, i); writeln(i:1);
  same(a[4], a[4]); writeln(a[4]:1);
  new(p); new(q); p^.v := 1; q^.v := 2; p^.next := nil; q^.next := p;
  viaptr(p^.v); writeln(p^.v:1, ' ', q^.next^.v:1);
  n := 5; writeln(f:1, ' ', n:1, ' ', g(3):1, ' ', g(0):1, ' ', outer(3):1, ' ', outer(0):1)
end.
