program dupvar(output);
{ A variable declared twice in one block. }
var a: integer; a: real;
begin
end.
