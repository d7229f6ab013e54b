program whilechar(output);
{ A while condition that is not boolean. }
var c: char;
begin
  c := 'a';
  while c do c := 'b'
end.
