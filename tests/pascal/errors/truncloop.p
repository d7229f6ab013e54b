program truncloop(output);
{ 6.6.6.3: trunc in a loop of a real that grows past the integer range. }
var x: real;
  n, i: integer;
begin
  x := 1.0;
  writeln('before');
  for i := 1 to 25 do begin
    x := x * 10.0;
    n := trunc(x)
  end;
  writeln('not detected')
end.
