program forcharlastok(output);
{ A for statement over the last characters and the last value of an
  enumerated type ends without an error. }
type e = (x, y, z);
var c: char;
  v: e;
  n: integer;
begin
  n := 0;
  for c := chr(253) to chr(255) do n := n + 1;
  for v := x to z do ;
  writeln(n:1)
end.
