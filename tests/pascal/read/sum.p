program sum(input, output);
{ The usual loop over lines of numbers: eoln ends a line, eof the input. }
var n, total, lines, count: integer;
begin
  total := 0; lines := 0; count := 0;
  while not eof do
  begin
    lines := lines + 1;
    while not eoln do begin read(n); total := total + n; count := count + 1 end;
    readln
  end;
  writeln(lines:1, ' ', count:1, ' ', total:1)
end.
