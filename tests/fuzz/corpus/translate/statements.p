program t;
const k = -2;
var i, j, n, m: integer; c: char; b: boolean; r: real; s: string;
procedure bump(var x: integer);
begin x := x + 1 end;
begin
  for i := -3 to -1 do case i of k: write('k'); -3, -1: write('n') end;
  for c := 'a' to 'e' do case c of 'a', 'e': write('V') otherwise write('c') end; writeln;
  for b := false to true do write(b, ' '); writeln;
  m := -maxint - 1; n := 0; for i := m + 1 downto m do n := n + 1; writeln(n);
  i := 0; while i < 5 do i := i + 2; repeat i := i - 1 until i <= 3;
  for i := 1 to 3 do begin for j := 1 to 3 do if i = j then write('x') else if i < j then write('<') else write('>'); writeln end;
  r := 7 / 2; writeln(r:0:2, ' ', 1 + 0.5:0:1, ' ', 3 * 1.5:0:2, trunc(2.7), round(-2.5));
  writeln(abs(-5), ' ', sqr(1.5):0:2, ' ', odd(-3), ord('A'), ' ', chr(97), succ('a'), pred(10));
  s := 'hello'; s[1] := 'j'; s := copy(s, 2, 3) + s; writeln(length(s), pos('ll', s), s[2]);
  readln(i); read(c, s); readln; writeln(eof, eoln);
  bump(n)
end.
