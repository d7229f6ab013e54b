program gotobufok(output);
{ A goto out of a routine that held the buffer variable of a file: the
  file may then be read. }
label 9;
var f: file of integer;
  n: integer;
procedure look(var x: integer);
begin
  goto 9
end;
begin
  rewrite(f);
  write(f, 5, 6);
  reset(f);
  look(f^);
9:
  read(f, n);
  writeln(n:1)
end.
