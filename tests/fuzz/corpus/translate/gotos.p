{ goto: forward and backward in a statement sequence, out of loops and
  structured statements, and out of nested routines to an enclosing one
  several activations up, which unwinds them. }
program gotos(output);
label 1, 2, 99;
var i, calls: integer;
  again: boolean;

procedure find(n: integer);
label 5;
var k: integer;

  procedure dive(d: integer);
  begin
    calls := calls + 1;
    if d = n then goto 5;       { out of every activation of dive }
    if d > 100 then goto 99;    { out of find as well, to the main program }
    dive(d + 1)
  end;

begin
  k := 0;
  dive(0);
  writeln('not reached');
5:
  k := k + 1;
  writeln('found ', n:1, ' after ', calls:1, ' calls, k = ', k:1)
end;

begin
  i := 0;
  again := true;
1:
  i := i + 1;
  if i < 3 then goto 1;
  writeln('i = ', i:1);
  while true do
  begin
    repeat
      i := i + 1;
      if i = 7 then goto 2
    until false
  end;
2:
  writeln('left the loops at ', i:1);
  for i := 1 to 10 do
    begin
      { backward, out of a for statement to the enclosing sequence }
      if again and (i = 4) then begin again := false; goto 2 end;
      write(i:1, ' ')
    end;
  writeln;
  calls := 0;
  find(3);
  calls := 0;
  find(1000);
  writeln('not reached either');
99:
  writeln('done after ', calls:1, ' calls')
end.
