program undefactivation(output);
{ 6.2.3.2, 6.7.1: each activation of a routine has its own locals, all
  undefined at its start; the value left by the first call is gone. }
var calls: integer;
procedure tally(first: boolean);
var seen: integer;
begin
  if first then seen := 0
  else writeln('before');
  seen := seen + 1;
  writeln(seen:1)
end;
begin
  calls := 0;
  tally(true);
  tally(false)
end.
