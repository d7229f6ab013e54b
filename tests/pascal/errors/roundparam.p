program roundparam(output);
{ 6.6.6.3: round of a value parameter beyond the integer range, in a
  function. }
function nearest(x: real): integer;
begin
  nearest := round(x)
end;
begin
  writeln(nearest(2.6):1);
  writeln('before');
  writeln(nearest(-2.0e20):1)
end.
