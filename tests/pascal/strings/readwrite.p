program readwrite(input, output);
{ read of a string takes the rest of the line; write of a string in a field:
  a narrower field takes the first characters, as for a string type. }
var s: string; n: integer;
begin
  read(n); read(s); readln;
  writeln(n:1, '[', s, '] ', length(s):1);
  readln(s);
  writeln('[', s:8, '][', s:3, '][', s:2, ']');
  readln(s); writeln('[', s, '] ', length(s):1)
end.
