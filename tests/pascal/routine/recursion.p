program recursion(output);
{ Recursive functions and procedures. }
var i: integer;
function fib(n: integer): integer;
begin if n < 2 then fib := n else fib := fib(n - 1) + fib(n - 2) end;
function ack(m, n: integer): integer;
begin
  if m = 0 then ack := n + 1
  else if n = 0 then ack := ack(m - 1, 1)
  else ack := ack(m - 1, ack(m, n - 1))
end;
function gcd(a, b: integer): integer;
begin if b = 0 then gcd := a else gcd := gcd(b, a mod b) end;
procedure binary(n: integer);
begin if n > 1 then binary(n div 2); write(n mod 2:1) end;
begin
  for i := 0 to 15 do write(fib(i):1, ' '); writeln;
  writeln(ack(2, 3):1, ' ', ack(3, 3):1);
  writeln(gcd(1071, 462):1, ' ', gcd(17, 5):1);
  binary(37); writeln
end.
