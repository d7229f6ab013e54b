program predchar(output);
{ 6.6.6.4: pred of the first character. }
var c: char;
begin
  c := chr(0);
  writeln('before');
  c := pred(c);
  writeln('not detected')
end.
