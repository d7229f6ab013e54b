program succchar(output);
{ 6.6.6.4: succ of the last character. }
var c: char;
begin
  c := chr(255);
  writeln('before');
  c := succ(c);
  writeln('not detected')
end.
