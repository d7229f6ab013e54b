program rngassign(output);
{ 6.8.2.2: an integer assigned to a subrange variable outside it. }
var month: 1..12;
  n: integer;
begin
  n := 12;
  month := n;
  writeln('before');
  month := n + 1;
  writeln('not detected')
end.
