program basic(output);
{ case on integers, chars, an enumeration and booleans; several constants
  for one limb; constants named and signed. }
const two = 2;
type colour = (red, green, blue);
var i: integer; c: char; col: colour; b: boolean;
begin
  for i := -2 to 4 do
    case i of
      -2, -1: write('n');
      0: write('z');
      1, two, 3: write('s');
      4: write('f')
    end;
  writeln;
  for c := 'a' to 'f' do
    case c of
      'a', 'e': write('V');
      'b', 'c', 'd': write('C');
      'f': write('.')
    end;
  writeln;
  for col := red to blue do
    case col of blue: write('B'); red: write('R'); green: write('G') end;
  writeln;
  for b := false to true do
    case b of true: write('T'); false: write('F') end;
  writeln
end.
