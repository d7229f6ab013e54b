program indexchar(output);
{ A char index outside an index subrange 'a'..'e'. }
var a: array['a'..'e'] of integer; c: char;
begin
  c := 'e'; a[c] := 1;
  writeln('before');
  c := succ(c);
  writeln(a[c])
end.
