program types(output);
{ Control variables of char, enumeration, boolean and subrange types. }
type colour = (red, green, blue); digit = 0..9;
var c: char; col: colour; b: boolean; d: digit; n: integer;
begin
  for c := 'x' to 'z' do write(c); writeln;
  for c := 'c' downto 'a' do write(c); writeln;
  n := 0; for col := red to blue do n := n * 10 + ord(col) + 1; writeln(n:1);
  for b := true downto false do write(ord(b):1); writeln;
  n := 0; for d := 0 to 9 do n := n + d; writeln(n:1)
end.
