program copy(output);
{ Copying a text file line by line through the buffer variables, with
  characters changed on the way. }
var f, g: text;
procedure upcase(var src, dst: text);
begin
  reset(src); rewrite(dst);
  while not eof(src) do
  begin
    while not eoln(src) do
    begin
      if (src^ >= 'a') and (src^ <= 'z') then dst^ := chr(ord(src^) - ord('a') + ord('A'))
      else dst^ := src^;
      put(dst); get(src)
    end;
    readln(src); writeln(dst)
  end
end;
procedure show(var t: text);
var c: char;
begin
  reset(t);
  while not eof(t) do
  begin
    while not eoln(t) do begin read(t, c); write(c) end;
    readln(t); writeln
  end
end;
begin
  rewrite(f); writeln(f, 'Hello, world'); writeln(f); writeln(f, 'pascal 7185');
  upcase(f, g); show(g)
end.
