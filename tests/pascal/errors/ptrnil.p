program ptrnil(output);
{ 6.5.4: the identified variable of a nil pointer, assigned. }
var p: ^integer;
begin
  p := nil;
  writeln('before');
  p^ := 1;
  writeln('not detected')
end.
