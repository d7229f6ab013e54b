{ numbers: a module of small number-theory routines, imported by demo.p }
module numbers;

function gcd(a, b: integer): integer;
var t: integer;
begin
  while b <> 0 do
  begin
    t := a mod b;
    a := b;
    b := t
  end;
  gcd := abs(a)
end;

function isprime(n: integer): boolean;
var d: integer;
    prime: boolean;
begin
  prime := n >= 2;
  d := 2;
  while prime and (d * d <= n) do
  begin
    if n mod d = 0 then prime := false;
    d := d + 1
  end;
  isprime := prime
end;

function factorial(n: integer): integer;
begin
  if n <= 1 then factorial := 1
  else factorial := n * factorial(n - 1)   (* recursion *)
end;

procedure swap(var a, b: integer);
var t: integer;
begin
  t := a; a := b; b := t
end;

end.
