program undefsetunion(output);
{ 6.7.1: an undefined set in a union. }
type letters = set of 'a'..'z';
var seen, vowels: letters;
begin
  vowels := ['a', 'e', 'i', 'o', 'u'];
  writeln('before');
  seen := seen + vowels;
  writeln('not detected')
end.
