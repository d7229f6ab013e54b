program forinit(output);
{ 6.8.3.9: the initial value of a for statement outside the type of its
  control variable. }
var d: 1..7;
  n: integer;
begin
  n := 0;
  writeln('before');
  for d := n to 7 do ;
  writeln('not detected')
end.
