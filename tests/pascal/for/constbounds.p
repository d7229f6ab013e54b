program constbounds(output);
{ For statements whose bounds are constants, with statements on whole
  variables of every kind, div and mod by constants, and variables and
  parameters whose address no statement takes beside those whose address
  a var parameter takes. }
type
  small = 1..5;
  colour = (red, green, blue);
  pair = record a, b: integer end;
var
  i, n: integer;
  c: char;
  b: boolean;
  k: colour;
  s: small;
  g: pair;

procedure bump(var v: integer);
begin
  v := v + 1
end;

procedure fill(var p: pair; x: integer);
begin
  with p do begin a := x; b := x * 2 end
end;

function outer(x: integer): integer;
var r: pair; t: integer;
  procedure inner;
  begin
    with r do a := a + x
  end;
begin
  with r do begin a := 0; b := 0 end;
  inner;
  inner;
  t := 0;
  bump(t);
  outer := r.a + t
end;

begin
  n := 0;
  for i := 1 to 10 do n := n + i;
  write(n:1, ' ');
  n := 0;
  for i := 10 downto 1 do n := n * 2 + i mod 2;
  write(n:1, ' ');
  n := 0;
  for i := 5 to 4 do n := n + 1;
  for i := 4 downto 5 do n := n + 1;
  write(n:1, ' ');
  for i := 7 to 7 do n := n + i;
  for i := -3 downto -3 do n := n + i;
  writeln(n:1);
  for c := 'a' to 'e' do write(c);
  for c := 'e' downto 'a' do write(c);
  writeln;
  for b := false to true do write(ord(b):1);
  for k := red to blue do write(ord(k):1);
  for s := 1 to 5 do write(s:1);
  for s := 5 downto 1 do write(s:1);
  writeln;
  for i := maxint - 2 to maxint do write(maxint - i:1);
  for i := -maxint + 2 downto -maxint do write(i + maxint:1);
  writeln;
  fill(g, 21);
  with g do writeln(a:1, ' ', b:1);
  writeln(outer(5):1);
  n := 0;
  for i := -7 to 7 do n := n * 3 + i div 3 + i mod 3;
  writeln(n:1);
  for i := -7 to 7 do write(i div 3:3);
  writeln;
  for i := 0 to 9 do write(abs(i * 37 - 200) mod 7:2);
  writeln
end.
