program nil1(output);
{ The variable of a nil pointer. }
var p: ^integer;
begin
  new(p); p^ := 1;
  writeln('before');
  p := nil;
  p^ := 2
end.
