program truncneg(output);
{ 6.6.6.3: trunc of a real below the integer range. }
var n: integer;
begin
  writeln('before');
  n := trunc(-1.0e30);
  writeln('not detected')
end.
