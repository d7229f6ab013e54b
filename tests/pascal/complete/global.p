program global(output);
{ A variable of the program read before anything is assigned to it. }
var i, j: integer;
begin
  j := 1;
  writeln('before');
  i := j + i;
  writeln('not detected ', i)
end.
