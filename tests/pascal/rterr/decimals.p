program decimals(output);
{ Zero decimals in the fixed-point form. }
var d: integer;
begin
  d := 0;
  writeln('before');
  writeln(2.5:5:d)
end.
