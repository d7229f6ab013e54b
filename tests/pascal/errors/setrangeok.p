program setrangeok(output);
{ An empty range in a set constructor whose bounds lie outside the base
  type is no error. }
var s: set of 'a'..'z';
  c: char;
begin
  c := 'A';
  s := ['z'..c];
  writeln(s = [])
end.
