program localok(output);
{ The same, with the variable assigned in each activation. }
procedure count(first: boolean);
var n: integer;
begin
  if first then n := 10 else n := 20;
  n := n + 1;
  writeln(n)
end;
begin
  count(true);
  count(false)
end.
