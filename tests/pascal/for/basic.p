program basic(output);
{ to and downto, one turn when the bounds are equal, none when they cross. }
var i, n: integer;
begin
  for i := 1 to 5 do write(i:2); writeln;
  for i := 5 downto 1 do write(i:2); writeln;
  n := 0; for i := 3 to 3 do n := n + 1; writeln(n:1);
  n := 0; for i := 4 to 3 do n := n + 1; writeln(n:1);
  n := 0; for i := 3 downto 4 do n := n + 1; writeln(n:1);
  for i := -2 to 2 do write(i:3); writeln
end.
