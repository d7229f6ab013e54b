program realover(output);
{ 6.7.2.2: a real product beyond the largest real, in a loop. }
var x: real;
  i: integer;
begin
  x := 10.0;
  writeln('before');
  for i := 1 to 400 do
    x := x * 10.0;
  writeln('not detected')
end.
