program rngsubfor(output);
{ 6.8.2.2: the value of an expression of a for statement's body assigned
  to a subrange variable outside it. }
type hour = 0..23;
var h: hour;
  i: integer;
begin
  writeln('before');
  for i := 20 to 25 do
    h := i;
  writeln('not detected')
end.
