program varuntaggedok(output);
{ A variant part without a tag field, written and read in one variant and
  then in the other. }
var u: record
    case boolean of
      true: (r: real);
      false: (c: char)
  end;
begin
  u.r := 3.5;
  write(u.r:3:1);
  u.c := '.';
  writeln(u.c)
end.
