program ifelse(output);
{ if with and without else; an else belongs to the nearest if. }
var i: integer;
begin
  for i := 1 to 4 do
  begin
    if i > 2 then if i = 3 then write('a') else write('b');
    if i = 1 then write('c') else if i = 2 then write('d') else write('e');
    if odd(i) then begin if i = 1 then write('f') end else write('g');
    if i = 4 then ; 
    writeln
  end
end.
