program varcopyuntagged(output);
{ 6.5.3.3: a record with a variant part without a tag field assigned as
  a whole: the copy's variant is the one last written in the original. }
type val = record
    case boolean of
      true: (r: real);
      false: (c: char)
  end;
var a, b: val;
begin
  a.r := 1.5;
  b := a;
  writeln('before');
  writeln(b.c);
  writeln('not detected')
end.
