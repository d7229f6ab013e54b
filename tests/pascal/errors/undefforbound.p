program undefforbound(output);
{ 6.7.1: the final value of a for statement undefined. }
var i, n, s: integer;
begin
  s := 0;
  writeln('before');
  for i := 1 to n do s := s + i;
  writeln('not detected')
end.
