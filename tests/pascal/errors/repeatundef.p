program repeatundef(output);
{ 6.7.1: the condition of a repeat statement reads a flag assigned on one
  path only. }
var n: integer;
  found: boolean;
begin
  n := 0;
  writeln('before');
  repeat
    n := n + 1;
    if n = 5 then found := true
  until found;
  writeln('not detected')
end.
