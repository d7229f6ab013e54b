program ints(input, output);
{ read of integers skips blanks and line ends; signs are part of the number. }
var a, b, c, d, e: integer;
begin
  read(a, b);
  read(c);
  read(d, e);
  writeln(a:1, ' ', b:1, ' ', c:1, ' ', d:1, ' ', e:1);
  writeln(a + b + c + d + e:1)
end.
