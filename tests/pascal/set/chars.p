program chars(output);
{ set of char: classes of characters, built up one by one. }
var vowels, letters, seen: set of char; c: char; s: packed array[1..16] of char; i, n: integer;
begin
  vowels := ['a', 'e', 'i', 'o', 'u'];
  letters := ['a'..'z', 'A'..'Z'];
  s := 'Sets, of Chars!!';
  seen := []; n := 0;
  for i := 1 to 16 do
  begin
    c := s[i];
    if c in vowels then n := n + 1;
    if c in letters then seen := seen + [c]
  end;
  writeln(n:1);
  for c := 'A' to 'z' do if c in seen then write(c);
  writeln;
  writeln(chr(0) in letters:5, ' ', chr(255) in [chr(255)]:5, ' ', ' ' in seen:5);
  seen := seen * vowels; for c := 'a' to 'z' do if c in seen then write(c);
  writeln
end.
