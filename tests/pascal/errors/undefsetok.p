program undefsetok(output);
{ Sets built up from the empty set. }
type letters = set of 'a'..'z';
var seen, vowels: letters;
  s: set of 0..31;
begin
  vowels := ['a', 'e', 'i', 'o', 'u'];
  seen := [];
  seen := seen + vowels;
  s := [3, 5];
  if ('e' in seen) and (3 in s) then writeln('three')
end.
