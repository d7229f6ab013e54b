program temp(output);
{ A file that is not a program parameter is temporary: written and read
  again within the run. }
var scratch: text; c: char; n: integer;
begin
  rewrite(scratch); writeln(scratch, 'scratch data'); reset(scratch);
  n := 0;
  while not eoln(scratch) do begin read(scratch, c); n := n + 1 end;
  writeln(n:1)
end.
