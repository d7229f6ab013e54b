program ordinal(output);
{ ord, chr, succ and pred on integers, chars, booleans and enumerations. }
type colour = (red, green, blue);
var c: char; i: integer;
begin
  writeln(ord('A'):1, ' ', ord('0'):1, ' ', chr(65), chr(ord('a') + 25), ' ', ord(chr(200)):1, ' ', ord(chr(0)):1);
  writeln(succ('a'), pred('z'), ' ', succ(9):1, ' ', pred(-9):1, ' ', succ(0):1);
  writeln(ord(succ(red)):1, ' ', ord(pred(blue)):1, ' ', succ(false):5, ' ', ord(blue):1);
  i := -5; writeln(ord(i):1, ' ', ord(true):1);
  for c := '0' to '9' do write(ord(c) - ord('0'):1); writeln;
  writeln(chr(ord('a') + 1) = 'b':5)
end.
