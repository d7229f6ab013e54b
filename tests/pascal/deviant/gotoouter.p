program gotoouter(output);
{ A goto from a procedure to a label of the program that prefixes a
  statement inside a structured statement: a goto out of a block leads
  only to a statement of that block's own statement part (ISO 7185 6.8.1). }
label 1;
var n: integer;
procedure p;
begin
  goto 1
end;
begin
  n := 0;
  while n < 2 do begin
    1: n := n + 1;
    if n = 1 then p
  end
end.
