program strindex(output);
{ A character of a string past its length. }
var s: string; c: char;
begin
  s := 'abc'; c := s[3];
  writeln('before ', c);
  c := s[4]
end.
