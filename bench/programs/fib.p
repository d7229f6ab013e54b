program fib(output);
{ Recursion: the Fibonacci numbers by their definition, the same algorithm
  as fib.c. }
var n, s: integer;
function fib(n: integer): integer;
begin if n < 2 then fib := n else fib := fib(n - 1) + fib(n - 2) end;
begin
  s := 0;
  for n := 30 to 38 do s := s + fib(n);
  writeln('checksum ', s:1)
end.
