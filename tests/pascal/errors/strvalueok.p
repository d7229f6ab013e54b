program strvalueok(output);
{ A string given as a value parameter, compared and written whole there. }
type name = packed array [1..4] of char;
var n: name;
procedure check(s: name);
begin
  if s = 'abcd' then write('same ');
  writeln(s)
end;
begin
  n := 'abcd';
  check(n)
end.
