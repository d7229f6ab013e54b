program reals(input, output);
{ read of reals: with a point, with an exponent, as a plain integer. }
var x: real; i: integer;
begin
  for i := 1 to 6 do begin read(x); writeln(x:10:4) end
end.
