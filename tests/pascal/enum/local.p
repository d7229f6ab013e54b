program local(output);
{ An enumeration declared in a routine; its constants hide outer names. }
type colour = (red, green, blue);
var c: colour;
procedure p;
type light = (blue, amber, red);
var l: light;
begin
  l := red; writeln(ord(l):1, ' ', ord(blue):1)
end;
begin
  c := red; p; writeln(ord(c):1, ' ', ord(blue):1)
end.
