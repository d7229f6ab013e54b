program unwind(output);
{ goto out of a deep recursion, many times: the stack is left as it was
  each time, and the program's variables keep their values. }
label 1;
var depth, round, total: integer;
procedure dive(n: integer);
var pad: array[1..20] of integer;
begin
  pad[1] := n;
  depth := depth + 1;
  if n = 0 then goto 1;
  dive(n - 1);
  total := -1
end;
begin
  total := 0; round := 0;
1: if round > 0 then total := total + depth;
  round := round + 1;
  depth := 0;
  if round <= 100 then dive(1000);
  writeln(round:1, ' ', total:1)
end.
