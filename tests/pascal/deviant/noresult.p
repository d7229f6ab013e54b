program noresult(output);
{ A function that never assigns its result. }
var i: integer;
function f(n: integer): integer; begin i := n end;
begin
  i := f(1)
end.
