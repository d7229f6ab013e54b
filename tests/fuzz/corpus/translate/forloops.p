{ for statements: control variables of every ordinal kind, bounds taken
  once before the loop, empty loops, and bounds at the ends of the
  control variable's range, where the last step must not overflow. }
program forloops(output);
type colour = (red, green, blue);
var
  i, n, count: integer;
  c: char;
  b: boolean;
  k: colour;
  small: 1..3;
  top: integer;
begin
  n := 3;
  for i := 1 to n do begin n := n + 10; write(i:1) end;
  writeln(' ', n:1);
  for i := 5 downto 1 do write(i:1);
  writeln;
  count := 0;
  for i := 2 to 1 do count := count + 1;
  for i := 1 downto 2 do count := count + 1;
  writeln(count:1);
  for c := 'x' to 'z' do write(c);
  for b := false to true do write(' ', b);
  for k := blue downto red do write(' ', ord(k):1);
  writeln;
  for small := 1 to 3 do write(small:1);
  writeln;
  count := 0;
  top := maxint;
  for i := maxint - 2 to top do count := count + 1;
  for i := -maxint + 1 downto -maxint do count := count + 1;
  writeln(count:1);
  for c := chr(253) to chr(255) do count := count + 1;
  writeln(count:1)
end.
