program chrconst(output);
{ 6.6.6.4: chr of a constant beyond the last character. }
var c: char;
begin
  writeln('before');
  c := chr(300);
  writeln('not detected')
end.
