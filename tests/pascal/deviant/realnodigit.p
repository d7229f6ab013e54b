program realnodigit(output);
{ A real literal with no digit after its point. }
var x: real;
begin
  x := 1.;
end.
