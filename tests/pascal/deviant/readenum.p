program readenum(input, output);
{ read into a variable of an enumeration type: a text file gives only
  integers, reals and characters (ISO 7185 6.9.1). }
type colour = (red, green);
var c: colour;
begin
  read(c)
end.
