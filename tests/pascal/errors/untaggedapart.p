program untaggedapart(output);
{ 6.5.3.3: a variant part without a tag field: a field of a variant read
  where only another variant was written, the two fields apart. }
var u: record
    case boolean of
      true: (a: char; b: char);
      false: (r: real; z: char)
  end;
begin
  u.a := 'x';
  writeln('before');
  writeln(u.r:4:1);
  writeln('not detected')
end.
