program chars(input, output);
{ read of chars: every character in turn, a blank at each line end, where
  eoln is true. }
var c: char; n: integer;
begin
  n := 0;
  while not eof do
  begin
    read(c);
    n := n + 1;
    if eof then write(c, '#') else if eoln then write(c, '$') else write(c)
  end;
  writeln;
  writeln(n:1)
end.
