program byname(output, Data);
{ Without arguments a file parameter is the file named like it, in lower
  case, in the current directory: written, then read again. }
var data: text; n, total: integer;
begin
  rewrite(data);
  writeln(data, 1:3, 2:3, 3:3);
  writeln(data, 40:3);
  reset(data);
  total := 0;
  while not eof(data) do begin read(data, n); total := total + n; if eoln(data) then readln(data) end;
  writeln(total:1)
end.
