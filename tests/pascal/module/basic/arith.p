module arith;
{ Routines for the program to import. }
function cube(n: integer): integer;
begin cube := n * n * n end;
procedure twice(var n: integer);
begin n := 2 * n end;
end.
