program forlastok(output);
{ A for statement up to maxint and one down to -maxint end without an
  overflow. }
var i, n: integer;
begin
  for i := maxint - 2 to maxint do n := i;
  for i := -maxint + 2 downto -maxint do ;
  writeln(n:1)
end.
