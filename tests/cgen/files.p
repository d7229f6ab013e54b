{ Files that are not program parameters: a file of records and a text file,
  written and read back, with the buffer variable, get and put, eof and
  eoln, read and readln of numbers and characters; files of subranges of
  integer, a byte or two a component in the file, whose buffer variable is
  an integer all the same. }
program files(output);
type
  item = record id: integer; price: real end;
var
  f: file of item;
  g: file of integer;
  bytes: packed file of 0..255;
  shorts: file of -300..300;
  t: text;
  it: item;
  i, n, sum: integer;
  r: real;
  c: char;
begin
  rewrite(f);
  for i := 1 to 3 do
  begin
    it.id := i; it.price := i * 1.5;
    write(f, it)
  end;
  reset(f);
  while not eof(f) do
  begin
    read(f, it);
    writeln(it.id:2, it.price:6:2)
  end;
  rewrite(g);
  for i := 10 to 14 do
  begin
    g^ := i * i; put(g)
  end;
  reset(g);
  sum := 0;
  while not eof(g) do
  begin
    sum := sum + g^; get(g)
  end;
  writeln('sum ', sum:1);
  rewrite(bytes); rewrite(shorts);
  for i := 1 to 4 do
  begin
    bytes^ := i * 60; put(bytes); write(shorts, 150 - i * 100)
  end;
  reset(bytes); reset(shorts);
  while not eof(bytes) do
  begin
    read(shorts, i); write(bytes^ * 2 + i:5); get(bytes)
  end;
  writeln;
  rewrite(t);
  writeln(t, 12, ' ', -7, ' 3.25');
  writeln(t, 'ab c');
  write(t, 'last');
  reset(t);
  read(t, n, i, r);
  writeln(n:1, ' ', i:1, ' ', r:5:2, ' ', eoln(t));
  readln(t);
  n := 0;
  while not eoln(t) do
  begin
    read(t, c); write('[', c, ']'); n := n + 1
  end;
  writeln(' ', n:1);
  readln(t);
  { the last line has no line end in the file, but reads as if it had one:
    the loop reads it as a blank }
  while not eof(t) do
  begin
    read(t, c); write(c)
  end;
  writeln(' ', eof(t))
end.
