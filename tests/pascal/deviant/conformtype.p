program conformtype(output);
{ An array of real given to a conformant array of integer. }
var a: array[1..3] of real;
procedure p(var x: array[lo..hi: integer] of integer); begin end;
begin
  p(a)
end.
