program indexes(output);
{ Index types: char, boolean, an enumeration, subranges of each. }
type colour = (red, green, blue, white);
var counts: array[char] of integer;
  truth: array[boolean] of integer;
  names: array[colour] of char;
  part: array[green..white] of integer;
  letters: array['a'..'e'] of boolean;
  c: char; col: colour; s: packed array[1..11] of char; i: integer;
begin
  for c := chr(0) to chr(255) do counts[c] := 0;
  s := 'hello world';
  for i := 1 to 11 do counts[s[i]] := counts[s[i]] + 1;
  writeln(counts['l']:1, ' ', counts['o']:1, ' ', counts[' ']:1, ' ', counts['z']:1);
  truth[false] := 0; truth[true] := 0;
  for i := 1 to 10 do truth[odd(i)] := truth[odd(i)] + i;
  writeln(truth[false]:1, ' ', truth[true]:1);
  names[red] := 'r'; names[green] := 'g'; names[blue] := 'b'; names[white] := 'w';
  for col := white downto red do write(names[col]);
  writeln;
  for col := green to white do part[col] := ord(col);
  writeln(part[green]:1, part[white]:2);
  for c := 'a' to 'e' do letters[c] := c in ['a', 'e'];
  for c := 'a' to 'e' do write(ord(letters[c]):1);
  writeln
end.
