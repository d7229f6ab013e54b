program argfew(output);
{ A function called with fewer arguments than it has parameters. }
var i: integer;
function f(a, b: integer): integer; begin f := a + b end;
begin
  i := f(1)
end.
