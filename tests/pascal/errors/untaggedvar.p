program untaggedvar(output);
{ 6.5.3.3: a variant part without a tag field: the field of one variant
  written through a variable parameter, a field of the other read. }
var u: record
    case boolean of
      true: (r: real);
      false: (c: char)
  end;
procedure setreal(var x: real);
begin
  x := 2.5
end;
begin
  setreal(u.r);
  writeln('before');
  writeln(u.c);
  writeln('not detected')
end.
