program sparse(output);
{ Case constants far apart: maxint and -maxint, zero, negative, a
  million; constants named, signed and of a subrange selector; char
  constants that are the apostrophe and the blank; an enumeration listed
  out of order; the limbs tried for every value in a range. }
const big = 1000000; neg = -1;
type colour = (red, green, blue, white, black);
var i, n: integer; c: char; e: colour; s: -3..3;
function cls(i: integer): integer;
begin
  case i of
    -9223372036854775807: cls := 1;
    9223372036854775807: cls := 2;
    0: cls := 3;
    1, 3, 5, 7, 9: cls := 4;
    big, -big: cls := 5;
    2, 4, 6, 8: cls := 6;
    neg: cls := 7;
    -2: cls := 8
  end
end;
begin
  writeln(cls(-maxint):1, cls(maxint):1, cls(0):1, cls(7):1, cls(-1000000):1, cls(8):1, cls(-1):1, cls(-2):1);
  n := 0;
  for i := 1 to 10 do
    case i mod 4 of 0: n := n + 1; 1: n := n + 10; 2: n := n + 100; 3: n := n + 1000 end;
  writeln(n:1);
  n := 0;
  for c := 'a' to 'z' do
    case c of
      'a', 'e', 'i', 'o', 'u': n := n + 1;
      'b', 'c', 'd', 'f', 'g', 'h', 'j', 'k', 'l', 'm', 'n', 'p', 'q', 'r', 's', 't', 'v', 'w', 'x', 'y', 'z': n := n + 100
    end;
  writeln(n:1);
  n := 0;
  for i := 1 to 3 do begin
    case i of 1: c := ''''; 2: c := ' '; 3: c := 'x' end;
    case c of '''': n := n + 1; ' ': n := n + 10; 'x': n := n + 100 end
  end;
  writeln(n:1);
  n := 0;
  for e := red to black do
    case e of black: n := n * 10 + 5; red: n := n * 10 + 1; white, green: n := n * 10 + 2; blue: n := n * 10 + 3 end;
  writeln(n:1);
  n := 0;
  for s := -3 to 3 do
    case s of -3, 3: n := n + 1; -2, -1, 0: n := n + 10; 1, 2: n := n + 100 end;
  writeln(n:1)
end.
