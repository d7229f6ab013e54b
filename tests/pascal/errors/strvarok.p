program strvarok(output);
{ A string given as a variable parameter, filled one character at a time
  and compared whole. }
type name = packed array [1..4] of char;
var n: name;
procedure fill(var s: name);
var i: integer;
begin
  for i := 1 to 4 do s[i] := chr(ord('w') + i mod 4);
  if s > 'abcd' then write('less ');
  writeln(s)
end;
begin
  fill(n)
end.
