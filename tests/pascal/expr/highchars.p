program highchars(output);
{ Characters beyond chr(127) order by their ordinal numbers, 128..255, in
  comparisons, strings, sets, case constants, subranges, for loops and
  array indexes; the constants in quotes below are such single bytes. }
type high = '€'..'ÿ';
var c, d: char; s: set of char; a, b: packed array[1..2] of char; h: high; i, k: integer;
  count: array[char] of integer;
begin
  c := chr(200); d := 'a';
  writeln(ord(c):1, ' ', ord(c > d):1, ord(d < c):1, ' ', ord(succ(c)):1, ' ', ord(pred(chr(255))):1);
  writeln(ord('È'):1, ' ', ord('È' = c):1, ord('ÿ' > '–'):1, ord('–' > 'z'):1);
  s := [c, chr(255), 'a'];
  writeln(ord(c in s):1, ord(chr(255) in s):1, ord(chr(254) in s):1, ord(['€'..'ÿ'] >= [c, chr(255)]):1);
  a[1] := 'a'; a[2] := c; b := 'ab';
  writeln(ord(a > b):1, ord(b < a):1, ord(a = b):1, ord('aÈ' = a):1);
  h := '–'; writeln(ord(h):1, ' ', ord(h) - ord(pred(h)):1);
  case c of 'È': writeln('case 200'); 'a': writeln('case a') end;
  k := 0; for c := chr(250) to chr(255) do k := k + ord(c); writeln(k:1);
  for c := chr(0) to chr(255) do count[c] := ord(c);
  k := 0; for c := chr(0) to chr(255) do k := k + count[c]; writeln(k:1);
  k := 0; for h := '€' to 'ÿ' do k := k + 1; writeln(k:1);
  c := chr(255); i := ord(c); writeln(i div 2:1, ' ', ord(odd(i)):1)
end.
