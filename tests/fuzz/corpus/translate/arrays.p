{ Arrays: several dimensions, index types of every ordinal kind, packed
  arrays of char as strings (assignment, comparison, writing), whole-array
  assignment and arrays of records. }
program arrays(output);
type
  colour = (red, green, blue);
  row = array [1..3] of integer;
  grid = array [1..2] of row;
  name = packed array [1..5] of char;
var
  m: array [1..2, 1..3] of integer;
  g, h: grid;
  byc: array [colour] of char;
  byb: array [boolean] of integer;
  byl: array ['a'..'e'] of integer;
  neg: array [-2..2] of integer;
  s, t: name;
  people: array [1..2] of record n: name; age: integer end;
  i, j: integer;
  c: colour;
  ch: char;
begin
  for i := 1 to 2 do
    for j := 1 to 3 do
      m[i, j] := 10 * i + j;
  for i := 1 to 2 do
    for j := 1 to 3 do
      g[i][j] := m[i][j] * 2;
  h := g;
  h[2, 3] := 0;
  for i := 1 to 2 do
  begin
    for j := 1 to 3 do write(m[i, j]:3, g[i, j]:3, h[i][j]:3);
    writeln
  end;
  byc[red] := 'r'; byc[green] := 'g'; byc[blue] := 'b';
  for c := blue downto red do write(byc[c]);
  writeln;
  byb[false] := 0; byb[true] := 1;
  writeln(byb[3 > 2]:1, byb[3 < 2]:1);
  for ch := 'a' to 'e' do byl[ch] := ord(ch) - ord('a');
  for i := -2 to 2 do neg[i] := i * i;
  writeln(byl['c']:1, ' ', byl['e']:1, ' ', neg[-2]:1, neg[0]:1, neg[2]:1);
  s := 'hello'; t := 'world';
  writeln(s, ' ', t, ' ', s < t, ' ', s = 'hello', ' ', t > 'worlc', ' ', s <> t);
  t := s;
  t[1] := 'j';
  writeln(s, ' ', t, ' ', s:7, '|', t:3, '|');
  people[1].n := 'alice'; people[1].age := 30;
  people[2] := people[1];
  people[2].n[1] := 'A';
  people[2].age := people[1].age + 1;
  for i := 1 to 2 do writeln(people[i].n, people[i].age:3)
end.
