program undefrecursionok(output);
{ The same recursion with every activation's local assigned. }
function depth(n: integer): integer;
var acc: integer;
begin
  if n = 3 then acc := 10 else acc := 1;
  if n = 0 then
    depth := acc - 1
  else
    depth := depth(n - 1) + acc
end;
begin
  writeln(depth(3):1)
end.
