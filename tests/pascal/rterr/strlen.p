program strlen(output);
{ A string made longer than 255 characters. }
var s: string; i: integer;
begin
  s := '';
  for i := 1 to 255 do s := s + 'x';
  writeln('before ', length(s):1);
  s := s + 'y'
end.
