program undefboolok(output);
{ The same loop with the flag assigned before it. }
var done: boolean;
  n: integer;
begin
  n := 0;
  done := false;
  while not done do begin
    n := n + 1;
    done := n > 3
  end;
  writeln(n:1)
end.
