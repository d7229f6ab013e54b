program assignreal(output);
{ A real assigned to an integer variable. }
var i: integer; x: real;
begin
  x := 1.5;
  i := x
end.
