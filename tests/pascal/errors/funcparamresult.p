program funcparamresult(output);
{ 6.6.2: a function passed as a parameter that ends without a result. }
function twice(function f(x: integer): integer; n: integer): integer;
begin
  twice := f(f(n))
end;
function half(x: integer): integer;
begin
  if not odd(x) then half := x div 2
end;
begin
  writeln(twice(half, 4):1);
  writeln('before');
  writeln(twice(half, 6):1)
end.
