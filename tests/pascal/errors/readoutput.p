program readoutput(output);
{ 6.6.5.2: read from the required file output, which is being
  generated. }
var c: char;
begin
  writeln('before');
  read(output, c);
  writeln('not detected')
end.
