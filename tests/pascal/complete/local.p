program local(output);
{ A local variable is undefined at each activation of its routine, also
  where the activation before left a value in its place. }
procedure count(first: boolean);
var n: integer;
begin
  if first then n := 10;
  n := n + 1;
  writeln(n)
end;
begin
  count(true);
  writeln('before');
  count(false)
end.
