program fillok(output);
{ Arrays assigned throughout by nests of for statements, upwards and
  downwards, packed or not, in the program and in a routine, then used
  and assigned again, and passed on. }
type grid = array [1..3, 'a'..'c'] of integer;
var g: grid; p: packed array [0..7] of boolean; i, s: integer; c: char;
procedure show(var x: grid);
var k: integer; l: array [1..4] of real;
begin
  for k := 4 downto 1 do l[k] := k / 2;
  writeln(x[3, 'c']:4, l[1]:5:1, l[4]:5:1)
end;
begin
  for i := 1 to 3 do
    for c := 'a' to 'c' do begin
      s := i;
      g[i, c] := s * 10 + ord(c) - ord('a')
    end;
  for i := 7 downto 0 do p[i] := odd(i);
  s := 0;
  for i := 1 to 3 do s := s + g[i, 'b'];
  g[2, 'a'] := g[1, 'c'] + 1;
  writeln(s:4, g[2, 'a']:4, p[3]:6, p[4]:6);
  show(g)
end.
