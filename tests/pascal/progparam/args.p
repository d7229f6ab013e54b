program args(output, src, dst);
{ File parameters are bound to the command-line arguments in order. }
var src, dst: text; c: char;
begin
  rewrite(src); writeln(src, 'line one'); writeln(src, 'line two');
  reset(src); rewrite(dst);
  while not eof(src) do
  begin
    while not eoln(src) do begin read(src, c); write(dst, c) end;
    readln(src); writeln(dst, '!')
  end;
  reset(dst);
  while not eof(dst) do
  begin
    while not eoln(dst) do begin read(dst, c); write(c) end;
    readln(dst); writeln
  end
end.
