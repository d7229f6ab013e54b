program sqrtnegok(output);
{ sqrt of zero and of a square. }
var r: real;
begin
  r := sqrt(0.0);
  writeln(r:3:1, ' ', sqrt(4):3:1)
end.
