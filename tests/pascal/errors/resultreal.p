program resultreal(output);
{ 6.6.2: a real function that assigns its result only for a divisor other
  than zero. }
function inverse(x: real): real;
begin
  if x <> 0 then inverse := 1 / x
end;
begin
  writeln(inverse(4.0):4:2);
  writeln('before');
  writeln(inverse(0.0):4:2)
end.
