program rngassignok(output);
{ The same assignment within the subrange. }
var month: 1..12;
  n: integer;
begin
  n := 11;
  month := n + 1;
  writeln(month:1)
end.
