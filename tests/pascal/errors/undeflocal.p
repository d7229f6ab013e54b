program undeflocal(output);
{ 6.7.1: a local variable of a procedure read before any assignment. }
procedure count;
var n, total: integer;
begin
  total := 0;
  writeln('before');
  total := total + n;
  writeln('not detected', total)
end;
begin
  count
end.
