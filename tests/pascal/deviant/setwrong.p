program setwrong(output);
{ A set of one base type assigned to a set variable of another. }
type colour = (red, green);
var s: set of char;
begin
  s := [red]
end.
