program truncbig(output);
{ 6.6.6.3: trunc of a real beyond the integer range. }
var x: real;
  n: integer;
begin
  x := 1.0e19;
  writeln('before');
  n := trunc(x);
  writeln('not detected')
end.
