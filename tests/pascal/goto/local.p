program local(output);
{ goto within a block: forward, backward, out of loops and compound
  statements. }
label 1, 2, 3, 4;
var i, j: integer;
begin
  i := 0;
1: i := i + 1;
  if i < 3 then goto 1;
  writeln(i:1);
  for i := 1 to 10 do
    for j := 1 to 10 do
      if i * j = 12 then goto 2;
2: writeln('found');
  while true do
  begin
    repeat
      goto 3
    until false
  end;
3: begin
    writeln('three');
    goto 4;
    writeln('skipped')
  end;
4:
end.
