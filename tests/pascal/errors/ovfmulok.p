program ovfmulok(output);
{ The largest factorial within a 64-bit maxint. }
var f, i: integer;
begin
  f := 1;
  for i := 1 to 20 do
    f := f * i;
  writeln(f:1)
end.
