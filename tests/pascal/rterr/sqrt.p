program sqrt1(output);
{ sqrt of a negative number. }
var x: real;
begin
  x := -1;
  writeln('before');
  x := sqrt(x)
end.
