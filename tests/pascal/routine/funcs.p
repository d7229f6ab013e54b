program funcs(output);
{ Functions of each result type a function may have: ordinal, real and pointer. }
type colour = (red, green, blue); small = 1..10; ptr = ^integer;
var p: ptr;
function half(x: real): real; begin half := x / 2 end;
function initial(n: integer): char; begin initial := chr(ord('a') + n) end;
function even(n: integer): boolean; begin even := not odd(n) end;
function next(c: colour): colour; begin if c = blue then next := red else next := succ(c) end;
function clamp(n: integer): small;
begin if n < 1 then clamp := 1 else if n > 10 then clamp := 10 else clamp := n end;
function box(n: integer): ptr; var p: ptr; begin new(p); p^ := n; box := p end;
function zero: integer; begin zero := 0 end;
begin
  writeln(half(5):4:2, ' ', initial(2), ' ', even(4):5, ' ', ord(next(blue)):1, ' ', ord(next(red)):1);
  p := box(42);
  writeln(clamp(-5):1, ' ', clamp(50):1, ' ', clamp(5):1, ' ', p^:1, ' ', zero:1)
end.
