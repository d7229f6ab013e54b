program labels(output);
{ Labels are digit sequences, told apart by their value: 7 and 007 are one label. }
label 7, 9999, 0;
var i: integer;
begin
  i := 0;
0: i := i + 1;
  if i < 3 then goto 0;
  writeln(i:1);
  goto 007;
  writeln('skipped');
7: writeln('seven');
  goto 9999;
  writeln('skipped');
9999: writeln('end')
end.
