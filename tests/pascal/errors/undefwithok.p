program undefwithok(output);
{ The same array of records with every field assigned. }
type item = record code: integer; weight: real end;
var stock: array [1..5] of item;
  i: integer;
begin
  for i := 1 to 5 do begin stock[i].code := i; stock[i].weight := i / 2 end;
  with stock[4] do
    if weight > 1.0 then
      writeln('heavy')
end.
