program writeenum(output);
{ write of a value of an enumeration type to a text file (ISO 7185 6.9.3). }
type colour = (red, green);
var c: colour;
begin
  c := red;
  write(c)
end.
