program bufvarputok(output);
{ The same routine assigns the buffer variable; put after it returns. }
var f: file of integer;
  n: integer;
procedure fill(var x: integer);
begin
  x := 7
end;
begin
  rewrite(f);
  fill(f^);
  put(f);
  reset(f);
  read(f, n);
  writeln(n:1)
end.
