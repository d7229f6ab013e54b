program sqrtneg(output);
{ 6.6.6.2: sqrt of a negative number from a function. }
var r: real;
function disc(a, b, c: real): real;
begin
  disc := b * b - 4 * a * c
end;
begin
  r := sqrt(disc(1, 2, 1));
  writeln('before');
  r := sqrt(disc(1, 1, 1));
  writeln('not detected')
end.
