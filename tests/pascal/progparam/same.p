program same(output, first, Second);
{ The one argument binds the first file parameter to the file "second";
  the second parameter, with no argument left, is bound to the file named
  like it in lower case: the two are one external file. }
var first: file of integer; Second: file of integer; i, n: integer;
begin
  rewrite(first);
  for i := 1 to 4 do write(first, i * 3);
  reset(first);
  reset(Second);
  n := 0;
  while not eof(Second) do begin read(Second, i); n := n + i end;
  writeln(n:1)
end.
