program argcount(output);
{ A procedure called with more arguments than it has parameters. }
procedure p(a: integer); begin writeln(a) end;
begin
  p(1, 2)
end.
