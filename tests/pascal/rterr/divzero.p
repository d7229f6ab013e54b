program divzero(output);
{ div by zero. }
var i, j: integer;
begin
  i := 7; j := 0;
  writeln('before');
  i := i div j
end.
