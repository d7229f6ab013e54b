program forreal(output);
{ A control variable of type real. }
var x: real;
begin
  for x := 1 to 3 do writeln(x)
end.
