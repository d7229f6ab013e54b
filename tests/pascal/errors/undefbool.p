program undefbool(output);
{ 6.7.1: an undefined boolean as the condition of a while statement. }
var done: boolean;
  n: integer;
begin
  n := 0;
  writeln('before');
  while not done do begin
    n := n + 1;
    done := n > 3
  end;
  writeln('not detected')
end.
