program gotoloop(output);
{ A goto into the body of a while statement. }
label 1;
var i: integer;
begin
  i := 0;
  goto 1; while i < 3 do begin 1: i := i + 1 end
end.
