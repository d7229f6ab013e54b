program basic(output);
{ Procedures and functions as parameters, with their own parameter lists. }
function sq(x: integer): integer; begin sq := x * x end;
function cube(x: integer): integer; begin cube := x * x * x end;
function sum(function f(n: integer): integer; lo, hi: integer): integer;
var i, s: integer;
begin s := 0; for i := lo to hi do s := s + f(i); sum := s end;
procedure twice(procedure p(c: char); c: char); begin p(c); p(c) end;
procedure put(c: char); begin write(c) end;
procedure putup(c: char); begin write(chr(ord(c) - 32)) end;
function integrate(function f(x: real): real; a, b: real; n: integer): real;
var h, s: real; i: integer;
begin
  h := (b - a) / n; s := 0;
  for i := 0 to n - 1 do s := s + f(a + (i + 0.5) * h);
  integrate := s * h
end;
function line(x: real): real; begin line := 2 * x end;
begin
  writeln(sum(sq, 1, 3):1, ' ', sum(cube, 1, 3):1);
  twice(put, 'a'); twice(putup, 'b'); writeln;
  writeln(integrate(line, 0, 1, 10):6:3)
end.
