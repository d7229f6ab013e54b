program fileassign(output);
{ An assignment of one file variable to another. }
var f, g: text;
begin
  f := g
end.
