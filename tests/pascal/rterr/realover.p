program realover(output);
{ A real product beyond the largest real: an error, not an infinity. }
var x: real; i: integer;
begin
  x := 1.0e300;
  writeln('before');
  for i := 1 to 3 do
    x := x * 1.0e10;
  writeln('not stopped')
end.
