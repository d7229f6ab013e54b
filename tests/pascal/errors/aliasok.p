program aliasok(output);
{ Two variable parameters for the same variable: what one assigns the
  other reads. }
var n: integer;
procedure both(var a, b: integer);
begin
  a := 2;
  write(b:1, ' ')
end;
begin
  both(n, n);
  writeln(n:1)
end.
