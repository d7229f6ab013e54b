program varuntagged(output);
{ 6.5.3.3: a variant part without a tag field: a char read where a real
  of the other variant was written. }
var u: record
    case boolean of
      true: (r: real);
      false: (c: char)
  end;
  c: char;
begin
  u.r := 3.5;
  writeln('before');
  c := u.c;
  writeln('not detected')
end.
