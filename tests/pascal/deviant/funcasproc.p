program funcasproc(output);
{ A function called as a statement. }
function f: integer; begin f := 1 end;
begin
  f
end.
