program packedok(output);
{ A packed record of subranges and booleans assigned field by field, then
  as a whole, and read. }
type date = packed record d: 1..31; m: 1..12; leap: boolean end;
var a, b: date;
begin
  a.d := 3; a.m := 12; a.leap := true;
  b := a;
  writeln(b.d:1, ' ', b.leap, ' ', b.m:1)
end.
