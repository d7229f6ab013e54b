{ pack and unpack, case statements over enumerations, chars and integers
  with ranges (short ones and ones of a hundred values) and an otherwise
  part, and the required functions. }
program packcase(output);
type suit = (clubs, diamonds, hearts, spades);
var
  a: array [1..8] of char;
  z: packed array [1..4] of char;
  i: integer;
  s: suit;
  c: char;
  r: real;

function band(k: integer): char;
begin
  case k of
    100..199: band := 'w';
    200..299: band := 'x'
  else band := '-'
  end
end;

begin
  for i := 1 to 8 do a[i] := chr(ord('a') + i - 1);
  pack(a, 3, z);
  writeln(z);
  z := 'WXYZ';
  unpack(z, a, 5);
  for i := 1 to 8 do write(a[i]);
  writeln;
  for s := clubs to spades do
    case s of
      clubs, spades: write('black ');
      diamonds, hearts: write('red ')
    end;
  writeln;
  for c := 'a' to 'f' do
    case c of
      'a', 'e': write('v');
      'b'..'d': write('c');
    otherwise write('?')
    end;
  writeln;
  for i := -2 to 12 do
    case i of
      -2..-1: write('n');
      0: write('0');
      1..9: write(i:1)
    else write('+')
    end;
  writeln;
  writeln(band(99), band(100), band(199), band(200), band(299), band(300));
  writeln(abs(-5):1, ' ', abs(-2.5):3:1, ' ', sqr(-4):1, ' ', sqr(1.5):4:2, ' ', odd(7), ' ', odd(-2));
  writeln(trunc(3.7):1, ' ', trunc(-3.7):1, ' ', round(2.5):1, ' ', round(-2.5):1, ' ', round(2.49):1);
  writeln(ord('A'):1, ' ', chr(66), ' ', ord(hearts):1, ' ', succ(clubs) = diamonds, ' ', pred(10):1, ' ', succ('y'));
  r := arctan(1) * 4;
  writeln(r:8:5, ' ', sin(0):3:1, ' ', cos(0):3:1, ' ', exp(1):7:5, ' ', ln(exp(2)):3:1, ' ', sqrt(16):3:1);
  writeln(maxint div 2 * 2 + 1 = maxint, ' ', -maxint - 1 < -maxint)
end.
