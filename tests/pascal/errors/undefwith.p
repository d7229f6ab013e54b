program undefwith(output);
{ 6.7.1: a field of a record of an array of records, reached through a
  with statement, never assigned. }
type item = record code: integer; weight: real end;
var stock: array [1..5] of item;
  i: integer;
begin
  for i := 1 to 5 do stock[i].code := i;
  writeln('before');
  with stock[4] do
    if weight > 1.0 then
      writeln('heavy');
  writeln('not detected')
end.
