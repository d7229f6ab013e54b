program predchar(output);
{ pred of the first char. }
var c: char;
begin
  c := chr(1); c := pred(c);
  writeln('before', ord(c):2);
  c := pred(c)
end.
