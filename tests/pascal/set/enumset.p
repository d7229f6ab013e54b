program enumset(output);
{ Sets of an enumeration and of a subrange of one; a set value given to a
  set variable of another base type of the same host. }
type colour = (red, orange, yellow, green, blue, violet);
  warm = red..yellow;
var all: set of colour; w: set of warm; c: colour;
begin
  all := [orange..blue];
  w := [red, yellow];
  all := all + w;
  for c := red to violet do write(ord(c in all):1);
  writeln;
  w := [orange];
  all := all - w;
  for c := red to violet do write(ord(c in all):1);
  writeln;
  writeln([red] <= all:5, ' ', all >= [violet]:5, ' ', w = [orange]:5)
end.
