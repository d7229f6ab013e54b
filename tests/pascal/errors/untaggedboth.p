program untaggedboth(output);
{ 6.5.3.3: a variant part without a tag field: writing a field of the
  second variant makes the first inactive and its fields undefined,
  though the two fields lie apart. }
var u: record
    case boolean of
      true: (a: char);
      false: (r: real; z: char)
  end;
begin
  u.a := 'x';
  u.z := 'y';
  writeln('before');
  writeln(u.a);
  writeln('not detected')
end.
