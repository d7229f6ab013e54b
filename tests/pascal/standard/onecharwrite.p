program onecharwrite(output);
{ A packed array [1..1] of char written as a string: a string type has
  more than one component (ISO 7185 6.4.3.2). }
var s: packed array [1..1] of char;
begin
  s[1] := 'a';
  writeln(s, '|')
end.
