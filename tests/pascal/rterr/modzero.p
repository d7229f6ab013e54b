program modzero(output);
{ mod by zero. }
var i, j: integer;
begin
  i := 7; j := 0;
  writeln('before');
  i := i mod j
end.
