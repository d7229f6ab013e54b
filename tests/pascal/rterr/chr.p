program chr1(output);
{ chr of a value outside 0..255. }
var i: integer; c: char;
begin
  i := 255; c := chr(i);
  writeln('before');
  c := chr(i + 1)
end.
