program recursion(output);
{ Recursion: Fibonacci numbers and Takeuchi's function. }
var r, s: integer;
function fib(n: integer): integer;
begin if n < 2 then fib := n else fib := fib(n - 1) + fib(n - 2) end;
function tak(x, y, z: integer): integer;
begin
  if y < x then tak := tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y))
  else tak := z
end;
begin
  r := fib(36);
  s := tak(28, 18, 8);
  writeln('checksum ', r:1, ' ', s:1)
end.
