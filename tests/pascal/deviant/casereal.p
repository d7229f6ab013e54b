program casereal(output);
{ A case selector of type real. }
var x: real;
begin
  x := 1;
  case x of 1: writeln('a') end
end.
