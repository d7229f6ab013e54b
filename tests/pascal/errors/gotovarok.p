program gotovarok(output);
{ A goto out of a routine ends it and the variable parameter it held: the
  variable may then be disposed. }
label 9;
var p: ^integer;
procedure work(var n: integer);
begin
  n := 7;
  goto 9
end;
begin
  new(p);
  work(p^);
9:
  write(p^:1);
  dispose(p);
  writeln(' done')
end.
