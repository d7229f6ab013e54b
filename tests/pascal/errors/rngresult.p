program rngresult(output);
{ 6.8.2.2: a function of a subrange type assigned a result outside it. }
type small = -5..5;
function half(n: integer): small;
begin
  half := n div 2
end;
begin
  writeln(half(10):1);
  writeln('before');
  writeln(half(12):1);
  writeln('not detected')
end.
