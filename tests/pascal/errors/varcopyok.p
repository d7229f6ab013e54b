program varcopyok(output);
{ The copy of a record with a variant part without a tag field read in
  the variant written. }
type val = record
    case boolean of
      true: (r: real);
      false: (c: char)
  end;
var a, b: val;
begin
  a.r := 1.5;
  b := a;
  writeln(b.r:3:1)
end.
