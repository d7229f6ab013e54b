program ends(output);
{ A loop up to maxint or down to -maxint ends without overflow. }
var i, n: integer;
begin
  n := 0;
  for i := maxint - 2 to maxint do begin n := n + 1; write(maxint - i:2) end;
  writeln(' ', n:1);
  n := 0;
  for i := -maxint + 2 downto -maxint do begin n := n + 1; write(i + maxint:2) end;
  writeln(' ', n:1)
end.
