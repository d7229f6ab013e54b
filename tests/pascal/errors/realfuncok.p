program realfuncok(output);
{ exp of a large negative number is zero, sqrt of zero and ln of one. }
begin
  writeln(exp(-1000.0):3:1, ' ', sqrt(1.0):3:1, ' ', ln(1.0):3:1)
end.
