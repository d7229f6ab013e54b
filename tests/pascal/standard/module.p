module module;
{ A module: its routines are linked with the programs that import it. }
function twice(n: integer): integer;
begin twice := 2 * n end;
end.
