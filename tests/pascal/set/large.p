program large(output);
{ A set of a wide subrange: members near both ends, counted. }
type big = 0..1023;
var s: set of big; i, n: integer;
begin
  s := [0, 1023, 500..510, 63, 64, 127, 128];
  n := 0;
  for i := 0 to 1023 do if i in s then n := n + 1;
  writeln(n:1, ' ', 1023 in s:5, ' ', 511 in s:5, ' ', 64 in s:5, ' ', 65 in s:5);
  s := s - [0..511];
  n := 0;
  for i := 0 to 1023 do if i in s then n := n + 1;
  writeln(n:1)
end.
