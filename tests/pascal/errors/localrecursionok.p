program localrecursionok(output);
{ Each activation of a recursive routine assigns its own local before it
  reads it. }
function fact(n: integer): integer;
var r: integer;
begin
  if n <= 1 then r := 1 else r := n * fact(n - 1);
  fact := r
end;
begin
  writeln(fact(3):1)
end.
