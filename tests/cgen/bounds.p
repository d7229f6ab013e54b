program bounds(output);
{ comparisons of chars, enumerations, Booleans and subranges with the bounds
  of their own types: always true or always false in C's view, never a warning }
type day = (mon, tue, wed); small = 0..10;
var d: day; s: small; c: char; b: boolean;
begin
  d := tue; s := 3; c := 'a'; b := true;
  writeln(ord(d) >= 0, s >= 0, s < 0, ord(c) >= 0, ord(c) <= 255, ord(c) < 256);
  writeln(c >= chr(0), c <= chr(255), d >= mon, d <= wed, b <= true, b >= false);
  writeln(s <= 10, ord(s) > -1, (c >= chr(0)) and (c <= 'z'));
  if ord(d) < 0 then writeln('never')
end.
